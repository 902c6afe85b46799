local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、後ろ……！');","KWA();","EEN('label21');"] ]]
function story_1100030021()
	setupResource(a)
	startScript(b)
end
story_1100030021()
