local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……案じているのは、あの方の身だけです。');","KWA();","NAM('タムリゼル');","MES('$LASTNAME殿は、ご自分の足で戦場に向かわれ\nた。我らは、信じて待つのみです。');","KWA();","EEN('label10');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
