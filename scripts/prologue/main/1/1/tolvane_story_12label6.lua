local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04ab_lg_m.png","chara/qk_04_f4a_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルン……。ご無事でしたか。');","KWA();","NAM('タムリゼル');","MES('あの落雷のあと、いったい何があったという\nのです。');","KWA();","NAM('$OWNER');","NAR('その人は刀の柄に手をかけたまま、油断なく\n辺りを見回している。');","KWA();","EEN('label7');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
