local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f5_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('おい、本気で行く気かよ、カルヴォルン！');","KWA();","NAM('セスマイア');","MES('家主さんに、来るなって言われてたんだろ？');","KWA();","NAM('オルラヴィン');","MES('それに、その格好じゃ目立つよ。せめて、こ\nの時代の服に着替えていきなよ。');","KWA();","EEN('label5');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
