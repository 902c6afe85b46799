local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f7_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('十年だぞ、十年。俺なら三日で飽きて、城ま\nで走って帰ろうとしてるぜ。');","KWA();","NAM('オルラヴィン');","MES('四百年も昔の城まで、かい？\u3000君の足でも、\nさすがに無理だと思うよ。');","KWA();","NAM('セスマイア');","MES('うるせえな、たとえ話だよ！');","KWA();","NAM('オルラヴィン');","MES('わかってるよ。……軍師殿、本当によく耐え\nてくれたね。');","KWA();","EEN('label7');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
