local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_5.jpg"],"sounds":["sound/qk_03_07SH_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('僕は、臆病だった。');","KWA();","STO('0');","EEN('label19');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
