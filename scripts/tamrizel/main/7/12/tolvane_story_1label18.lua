local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t6.jpg","chara/qk_04ac_up.png","chara/qk_04_f1a_up.png"],"sounds":["sound/qk_04_07H_10.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('タムリゼル');","MES('「雲晴れて\u3000同じ月をぞ\u3000仰ぐらむ」');","KWA();","STO('0');","EEN('NULL');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
