local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f6_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('まあまあ。朝からそう怖い顔をなさらずに。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん。荷物を置いたら、すぐ私の席\nに来なさい。');","KWA();","EEN('label11');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
