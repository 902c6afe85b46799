local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('いえ。カルヴォルンの言うとおりです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは静かに立ち上がると、カル\nヴォルンさんの前に片膝をついた。');","KWA();","EEN('label11');"] ]]
function story_1100030012()
	setupResource(a)
	startScript(b)
end
story_1100030012()
