local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……皆も、ですか。');","KWA();","NAM('タムリゼル');","MES('私だけでは、なかったのですね。');","KWA();","EEN('label5');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
