local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct162.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('画面の真ん中で、見慣れた人が穏やかに微笑\nんでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんだ……！)');","KWA();","EEN('NULL');"] ]]
function story_1100040015()
	setupResource(a)
	startScript(b)
end
story_1100040015()
