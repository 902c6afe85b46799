local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_04cc_lg_m.png","chara/qk_04_f20c_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('そこから、一歩も動かぬように。');","KWA();","NAM('タムリゼル');","MES('これは、私が己で決めたことです。');","KWA();","NAM('タムリゼル');","MES('あなたに見せるものではない。どうか、お戻\nりを。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('戻りません！');","KWA();","EEN('label4');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
