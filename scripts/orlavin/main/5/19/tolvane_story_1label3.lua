local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_04bc_lg_l.png","chara/qk_04_f4c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('元の世の書のとおりなら、帰る道は次の嵐の\n夜に開くはずです。');","KWA();","NAM('カルヴォルン');","MES('……次の嵐、か。');","KWA();","NAM('タムリゼル');","MES('はい。それを逃せば、おそらく二度と。');","KWA();","EEN('label4');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
