local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_3.jpg"],"sounds":["sound/qk_03_07SH_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('オルラヴィン');","MES('……ありがとう。');","KWA();","STO('0');","EEN('label25');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
