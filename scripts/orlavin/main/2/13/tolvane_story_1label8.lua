local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そんなに気になる？');","KWA();","NAM('オルラヴィン');","MES('……あれは、城の門の前だった。');","KWA();","NAM('オルラヴィン');","MES('桜が散り始めた、春の朝のことだよ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020013()
	setupResource(a)
	startScript(b)
end
story_1100020013()
