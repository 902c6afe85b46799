local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct04.jpg","chara/qk_04ac_lg_r.png","chara/qk_04_f20a_lg_r.png","chara/qk_03ac_lg_l.png","chara/qk_03_f6a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('お邪魔します。……それにしても、狭いね、\nこの箱。');","KWA();","NAM('タムリゼル');","MES('刀が、つかえます。');","KWA();","EEN('label8');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
