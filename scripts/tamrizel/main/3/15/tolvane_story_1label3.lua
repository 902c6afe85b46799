local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('これを、ですか？\u3000何をお調べになるおつも\nりで。');","KWA();","NAM('タムリゼル');","MES('先ほど、あなたはそれで服の絵を呼び出して\nみせた。');","KWA();","NAM('榊');","MES('ええ。知りたいことを打ち込めば、大抵のこ\nとは調べられます。');","KWA();","NAM('タムリゼル');","MES('ならば、城のこと、雷のこと、帰る手立ての\nことも調べられるはず。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、もう帰る道を探し始める\nつもりなんだ)');","KWA();","EEN('label4');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
