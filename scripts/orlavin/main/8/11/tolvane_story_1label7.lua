local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ゼンブロート');","MES('城跡の話？\u3000うちの雑誌でも、取り上げたい\nわね。');","KWA();","NAM('ゼンブロート');","MES('『四百年前の恋文』なんて見出しは、どうか\nしら。');","KWA();","NAM('ゼンブロート');","MES('榊くん、あなたの企画にしてもいいわよ。');","KWA();","NAM('榊');","MES('編集長。$LASTNAMEさんのこと、覚えています\nか。');","KWA();","NAM('榊');","MES('本館の編集部に来た、新人の。');","KWA();","EEN('label8');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
