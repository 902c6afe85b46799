local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f9_lg_l.png","chara/qk_d_man7_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('チンピラ');","MES('ひっ……！\u3000じょ、冗談だろ……！');","KWA();","NAM('$OWNER');","NAR('男の顔から、みるみる血の気が引いていく。');","KWA();","NAM('チンピラ');","MES('お、おい、誰か！\u3000こいつ、本気だぞ！');","KWA();","NAM('セスマイア');","MES('冗談に見えるか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんの声、聞いたことがないく\nらい冷たい……)');","KWA();","EEN('label10');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
