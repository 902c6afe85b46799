local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_01ca_lg_l.png","chara/qk_01_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('決めたことに、嘘はないよ。');","KWA();","NAM('オルラヴィン');","MES('……本当は、ここにいたい。');","KWA();","NAM('オルラヴィン');","MES('でも、それを選んだら、家主さんの世界が壊\nれたままになる。');","KWA();","EEN('label6');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
