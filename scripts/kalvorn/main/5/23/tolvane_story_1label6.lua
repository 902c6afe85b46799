local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_d_man2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('カルヴォルン');","MES('段取りは、今申したとおりだ。');","KWA();","NAM('男');","MES('はい、承知いたしました。柊様。');","KWA();","EEN('label7');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
