local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_02ba_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_04bc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('で、タムリゼル。調べたことってのは、何な\nんだ。');","KWA();","NAM('セスマイア');","MES('オルラヴィンのいねえところで話して、いい\nのかよ。');","KWA();","EEN('label8');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
