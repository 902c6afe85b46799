local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('戻ったか。……あやつの膳だ。今日も、手つ\nかずで戻ってきおった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、今日は何も食べてないんで\nすか？');","KWA();","EEN('label5');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
