local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f8_lg_l.png","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('腹ぺこなんだよ。なあ、$FIRSTNAMEちゃん、お\nかわりってあるか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい、残り物はそれで全部です。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんは空のお茶碗を見つめて、肩\nをしょんぼりと落とした。');","KWA();","NAM('$OWNER');","NAR('すると、タムリゼルさんが黙って自分のお皿\nをセスマイアさんの前へ押しやった。');","KWA();","EEN('label11');"] ]]
function story_1100020005()
	setupResource(a)
	startScript(b)
end
story_1100020005()
