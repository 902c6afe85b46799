local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('セスマイア。タムリゼルを呼んでまいれ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、私が行きましょうか？');","KWA();","NAM('カルヴォルン');","MES('いや。$FIRSTNAME、お前はここにおれ。');","KWA();","NAM('カルヴォルン');","MES('今朝の話を忘れたか。今日は、あやつに近づ\nくなと申したはずだ。');","KWA();","EEN('label2');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
