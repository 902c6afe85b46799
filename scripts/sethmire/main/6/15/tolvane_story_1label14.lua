local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t9.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、どこ……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い、返事をして……！)');","KWA();","NAM('$OWNER');","NAR('叩きつける雨で、数歩先も見えなかった。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
