local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct101.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('街灯が、にじんで……。');","KWA();","EEN('label3');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
