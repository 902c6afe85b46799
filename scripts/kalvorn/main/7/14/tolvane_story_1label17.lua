local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s174_t5.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f10a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f5a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('ならば、その日まで生きねばならぬな。\n$FIRSTNAMEに、もう一度会うために。');","KWA();","NAM('タムリゼル');","MES('……御意。');","KWA();","EEN('label18');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
