local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('承知いたしました。');","KWA();","NAM('榊');","MES('タムリゼル殿の分まで、向こうで皆様をお支\nえします。');","KWA();","EEN('label3');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
