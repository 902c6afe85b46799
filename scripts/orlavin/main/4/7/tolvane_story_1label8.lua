local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('……もしかして、欲しいの？');","KWA();","NAM('タムリゼル');","MES('‥‥‥‥‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今の間は、まさか……)');","KWA();","NAM('オルラヴィン');","MES('冗談だよ。君の分も、ちゃんと卓の上に置い\nてある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、欲しかったんだ)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは咳払いをひとつして、ぷい\nとそっぽを向いた。');","KWA();","EEN('label9');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
