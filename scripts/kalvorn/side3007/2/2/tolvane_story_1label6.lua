local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_d_woman3_lg_r.png","chara/qk_d_man5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('花見客の男');","MES('なあ、あっちの一角見たか？\u3000のぼり旗でぐ\nるっと囲ってあるやつ。');","KWA();","NAM('花見客の女');","MES('見た見た。時代劇の撮影かと思った。');","KWA();","NAM('花見客の男');","MES('背の高い兄ちゃんが、仁王立ちで見張ってる\nんだよな。');","KWA();","NAM('花見客の女');","MES('でも、お弁当はすっごく豪華だったよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……それ、たぶん、うちの人たちだ)');","KWA();","EEN('label7');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
