local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(「早く帰ってきてください」……これで、\nいいよね)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(送っちゃった。もう、取り消せない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(早く帰ってきてほしいのは、本当だもの)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
