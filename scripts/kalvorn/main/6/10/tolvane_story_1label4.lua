local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f2_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ゼンブロート');","MES('でも、あの人を遠くから見ていて、わかった\nことがあるの。');","KWA();","NAM('ゼンブロート');","MES('あの人は、誰かを守るために立っている人な\nのね。');","KWA();","NAM('榊');","MES('……ええ。昔から、そういう方です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昔から……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの声が、少しだけ寂しそうに聞こえ\nた)');","KWA();","EEN('label5');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
