local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('榊');","MES('資料に当たる粘り強さも、私が保証します。\n一度、任せてみてはいかがですか。');","KWA();","NAM('ゼンブロート');","MES('榊くんは黙っていて。これは、私が決めるこ\nとよ。');","KWA();","NAM('榊');","MES('新人だからと機会を奪うのは、あなたらしく\nありません。');","KWA();","NAM('ゼンブロート');","MES('……ずいぶん、この子の肩を持つのね。');","KWA();","EEN('label8');"] ]]
function story_1100040021()
	setupResource(a)
	startScript(b)
end
story_1100040021()
