local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('その髪を結ったままでは、どんな服を着ても\n人目を引きます。');","KWA();","NAM('榊');","MES('この時代、髪を結って歩く男はまずおりませ\nん。');","KWA();","NAM('榊');","MES('明日の朝、私が切って差し上げます。腕には\n少し覚えがありますので。');","KWA();","EEN('label4');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
