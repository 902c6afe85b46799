local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f6_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……何でしょう。');","KWA();","NAM('カルヴォルン');","MES('貴様は動くな。今日は屋敷に残れ。家主のそ\nばへは、寄るでない。');","KWA();","EEN('label9');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
