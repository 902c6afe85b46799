local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f4c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……そうでしたか。');","KWA();","NAM('タムリゼル');","MES('今は、何もおっしゃらずともよろしい。');","KWA();","NAM('タムリゼル');","MES('それより、顔を上げてごらんなさい。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040024()
	setupResource(a)
	startScript(b)
end
story_1100040024()
