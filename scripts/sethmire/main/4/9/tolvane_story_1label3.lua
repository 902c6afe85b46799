local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夕方、届け物で外へ出ると、ビルの向こうの\n空が茜色に染まっていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの言葉、嬉しかったな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、人に頼ってばかりじゃだめだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんだって今ごろ、カルヴォル\nンさんのために走り回ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……よし。負けない。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040009()
	setupResource(a)
	startScript(b)
end
story_1100040009()
