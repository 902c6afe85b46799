local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_3.jpg"],"sounds":["sound/qk_03_07SH_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('もう二度と、君を一人にはしない。');","KWA();","STO('0');","EEN('label26');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
