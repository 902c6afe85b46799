local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭に出てみると、オルラヴィンさんが畑の前\nにしゃがみ込んでいた。');","KWA();","NAM('$OWNER');","NAR('袖をまくった腕が、土で少し汚れている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、おはようございます。');","KWA();","EEN('label8');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
