local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夕飯までのあいだ、私はソファに座ってテレ\nビをつけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そういえば、オルラヴィンさんのテレビ、\n今夜だったっけ)');","KWA();","NAM('$OWNER');","NAR('チャンネルを変えると、明るいスタジオが映\nし出された。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
