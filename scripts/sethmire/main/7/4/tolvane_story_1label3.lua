local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(雷が、塔に……。セスマイアさんは、みん\nなは……！)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
