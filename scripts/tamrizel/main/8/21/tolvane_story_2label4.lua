local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":["sound/qk_04_07SH_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('主も城も失い、己が何のために生きているの\nかも、わからなかった。');","KWA();","STO('0');","EEN('label5');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
