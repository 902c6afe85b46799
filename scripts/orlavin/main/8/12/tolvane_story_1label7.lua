local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_d_bushi3_lg_l.png","chara/qk_d_bushi2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","MOV('4','0','0');","SET('4','3');","SWA('1');","NAM('兵');","MES('ほざけ！\u3000者ども、かかれ！');","KWA();","NAM('兵');","MES('相手は一人だ。女もろとも討ち取れ！');","KWA();","EEN('label8');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
