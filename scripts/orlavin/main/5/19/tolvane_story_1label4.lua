local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04bc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('あやつは、もう気づいておるのであろう。');","KWA();","EEN('label5');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
