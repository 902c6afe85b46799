local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('冗談ではありません。');","KWA();","NAM('タムリゼル');","MES('書物を調べるうちに、知ってしまったことが\nあるのです。今は、それ以上は言えません。');","KWA();","EEN('label15');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
