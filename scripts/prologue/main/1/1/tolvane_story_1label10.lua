local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct06.jpg","chara/qk_02ab_lg_r.png","chara/qk_02_f7a_lg_r.png","chara/qk_03ab_lg_l.png","chara/qk_03_f1a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('？？？');","MES('ちっ、先手を取られたか！\u3000今すぐ打って出\nるぞ！');","KWA();","NAM('？？？');","MES('待ちなよ。この闇の中へ飛び出せば、敵の思\nうつぼだ。');","KWA();","EEN('label11');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
