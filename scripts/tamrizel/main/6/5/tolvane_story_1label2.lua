local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f19c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……私は、殿のおそばを離れた。');","KWA();","NAM('タムリゼル');","MES('その上、この世の暮らしを惜しみ、帰る日を\nためらった。');","KWA();","NAM('$OWNER');","NAR('うなだれたタムリゼルさんの声は、かすれて\nいた。');","KWA();","EEN('label3');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
