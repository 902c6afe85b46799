local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……よいでしょう。ですが、決して無理はな\nさらぬように。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。眠くなったら、すぐに休みます。');","KWA();","NAM('タムリゼル');","MES('ええ。約束です。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
