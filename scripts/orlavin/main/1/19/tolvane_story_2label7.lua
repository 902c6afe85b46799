local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('頬に、やわらかくて温かなものが触れた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(い、今の……まさか)');","KWA();","NAM('$OWNER');","NAR('おそるおそる目を開けると、オルラヴィンさ\nんがいたずらっぽく微笑んでいた。');","KWA();","EEN('label8');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
