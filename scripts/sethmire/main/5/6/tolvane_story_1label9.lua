local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(眠らなきゃ。明日も仕事だもの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(返事は、帰ってきたら顔を見て言おう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(写真の夕焼けを、もう一度だけ見てから)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
