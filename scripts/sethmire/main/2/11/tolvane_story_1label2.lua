local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f1_lg_l.png","chara/qk_d_zembrot_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('榊');","MES('お疲れさまです、編集長。$LASTNAMEさんは、\n私が呼び止めたんですよ。');","KWA();","NAM('ゼンブロート');","MES('榊くんには聞いていないわ。私は$LASTNAMEさ\nんに話しているの。');","KWA();","NAM('ゼンブロート');","MES('手まで握り合って、いったい何のお話だった\nのかしら。');","KWA();","EEN('label3');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
