local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s147_t1.jpg","chara/qk_03ba_lg_l.png","chara/qk_03_f2_lg_l.png","chara/qk_d_man3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('オルラヴィン');","MES('……わかりました。次の衣装でしたね。');","KWA();","NAM('マネージャー');","MES('そうそう！\u3000その調子で、お願いしますよ。');","KWA();","EEN('label6');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
