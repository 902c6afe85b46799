local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f4_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","FIN('0','0','0');","NAM('オルラヴィン');","MES('$FIRSTNAMEは、今ごろ、編集長と話していると\nころかな。');","KWA();","NAM('セスマイア');","MES('そわそわすんなって、オルラヴィン。こっち\nまで落ち着かなくなるだろ。');","KWA();","EEN('label5');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
