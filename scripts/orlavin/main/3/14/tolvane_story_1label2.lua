local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s033_t1.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","FIN('0','0','0');","NAM('オルラヴィン');","MES('「殺陣」っていう、斬り合いのお芝居でね。\nカルヴォルンは悪役の大将なんだ。');","KWA();","NAM('オルラヴィン');","MES('セスマイアは休みの日だけの手伝い。子ども\nたちには大人気だそうだよ。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
