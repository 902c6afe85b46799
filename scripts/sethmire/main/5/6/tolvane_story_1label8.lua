local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今は、うまく言葉が見つからない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(明日、起きたらちゃんと考えて送ろう。写\n真のお礼も書かなきゃ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(おやすみなさい、セスマイアさん)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
