local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_02_e2_3.jpg"],"sounds":["sound/qk_02_04_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","PLA('1');","NAM('セスマイア');","MES('……かなわねえな、君には。');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
