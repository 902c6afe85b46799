local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_03ea_lg_m.png","chara/qk_03_f6_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAMEさん、待って。忘れ物だよ。');","KWA();","EEN('label6');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
