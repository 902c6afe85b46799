local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct64.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('おかえりなさいませ、家主殿。');","KWA();","EEN('label10');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
