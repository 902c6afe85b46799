local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_d_bushi_lg_l.png","chara/qk_d_bushi_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('足軽');","MES('ひ、柊だ……！');","KWA();","NAM('足軽');","MES('退け、退けっ！');","KWA();","EEN('label5');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
