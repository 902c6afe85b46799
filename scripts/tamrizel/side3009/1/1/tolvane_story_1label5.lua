local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('昨夜も、その前の夜も、遅くまで起きておら\nれましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見てたんですか……？');","KWA();","NAM('タムリゼル');","MES('書斎からは、この部屋の明かりがよく見える\nのです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは戸口に立ったまま、部屋の\n中へは入ろうとしない。');","KWA();","EEN('label6');"] ]]
function story_3300900010001()
	setupResource(a)
	startScript(b)
end
story_3300900010001()
