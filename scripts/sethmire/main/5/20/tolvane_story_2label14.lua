local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_04ea_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('書物を、もう一度一から調べ直します。今度\nは、目を曇らせずに。');","KWA();","EEN('label15');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
