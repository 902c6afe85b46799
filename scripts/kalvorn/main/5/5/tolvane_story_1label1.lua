local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('おそるおそる目を開けると、地面に長い髪が\n散らばっていた。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの結い上げていた髪が、根元\nからばっさりと断ち切られている。');","KWA();","NAM('カルヴォルン');","MES('これで、仕舞いだ。');","KWA();","EEN('label2');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
