local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ゼンブロート');","MES('ファッション誌の準備室の件よ。少し、予定\nが早まったの。');","KWA();","NAM('榊');","MES('早まった……ということは。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まさか……。');","KWA();","EEN('label6');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
