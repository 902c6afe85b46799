local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、無事かい？\u3000屋敷中が、ぐらりと\n揺らいだように感じたんだけど。');","KWA();","NAM('セスマイア');","MES('俺もだ。それに、さっき何かがぶつかるよう\nな音もしたよな。壁の穴は……まさか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさんの仕業です。');","KWA();","EEN('label11');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
