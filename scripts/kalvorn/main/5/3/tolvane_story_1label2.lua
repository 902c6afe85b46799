local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼル。');","KWA();","NAM('カルヴォルン');","MES('貴様の言いたいことは、それだけか。');","KWA();","NAM('タムリゼル');","MES('いいえ。');","KWA();","NAM('タムリゼル');","MES('まだ、あります。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、今にも泣き出しそう)');","KWA();","EEN('label3');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
