local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('今夜の騒ぎには、皆様の身なりが人目を引い\nたせいもあります。');","KWA();","NAM('$OWNER');","NAR('榊さんは、四人の服を順に見回した。');","KWA();","EEN('label10');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
