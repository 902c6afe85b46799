local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g36_s009_t1.jpg","chara/qk_d_woman_lg_l.png","chara/qk_d_woman3_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('通行人Ａ');","MES('ねえ、今の人見た？\u3000すっごく格好よかった\nよね。');","KWA();","NAM('通行人Ｂ');","MES('隣の子、彼女かな。いいなあ。');","KWA();","EEN('label11');"] ]]
function story_3300600010007()
	setupResource(a)
	startScript(b)
end
story_3300600010007()
