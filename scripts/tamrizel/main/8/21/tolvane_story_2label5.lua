local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_04_e3_3.jpg"],"sounds":["sound/qk_04_07SH_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('そんな私を、あなたはあの家に迎え入れてく\nださった。');","KWA();","STO('0');","EEN('label6');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
