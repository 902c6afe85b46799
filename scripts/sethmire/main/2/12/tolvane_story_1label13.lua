local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t4.jpg","chara/qk_05ba_lg_m.png","chara/qk_05_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('お疲れさま。走らなくてもよかったのに。');","KWA();","NAM('$OWNER');","NAR('榊さんは、駅前の洋菓子店の箱を大事そうに\n抱えていた。');","KWA();","EEN('label14');"] ]]
function story_1100020012()
	setupResource(a)
	startScript(b)
end
story_1100020012()
