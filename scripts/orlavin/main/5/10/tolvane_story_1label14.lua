local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('カルヴォルンは、屋根裏に。');","KWA();","NAM('タムリゼル');","MES('……オルラヴィン。');","KWA();","NAM('タムリゼル');","MES('あなたは、どこにいたのですか。');","KWA();","EEN('label15');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
