local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s177_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('かたじけのうございます。');","KWA();","NAM('タムリゼル');","MES('この命、民と殿と、あなたのために。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
