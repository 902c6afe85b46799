local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('家主殿。ご心配を、おかけしました。');","KWA();","NAM('タムリゼル');","MES('あなたの台所を、しばらくお借りします。');","KWA();","NAM('タムリゼル');","MES('味の好みは、あとで教えていただけますか。');","KWA();","EEN('label9');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
