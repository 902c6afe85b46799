local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg","chara/qk_04ac_lg_r.png","chara/qk_04_f4a_lg_r.png","chara/qk_03ac_lg_l.png","chara/qk_03_f5a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","FIN('0','0','0');","NAM('タムリゼル');","MES('オルラヴィン、参りましょう。刻限に遅れま\nす。');","KWA();","NAM('オルラヴィン');","MES('うん。……でも、家主さんが。');","KWA();","EEN('label8');"] ]]
function story_1100060027()
	setupResource(a)
	startScript(b)
end
story_1100060027()
