local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f4a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('……急がねばならぬな。');","KWA();","NAM('タムリゼル');","MES('刻限は、夜明けの少し前。道は、屋上に開き\nます。');","KWA();","NAM('カルヴォルン');","MES('屋上か。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAMEも来い。');","KWA();","NAM('タムリゼル');","MES('……御意。');","KWA();","EEN('label8');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
