local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました……！');","KWA();","EEN('label3');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
