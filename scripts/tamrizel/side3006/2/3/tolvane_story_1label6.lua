local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('たぶんって何さ。揚げる係だったのは本当だ\nけど。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAME、ちらし寿司は僕が混ぜたんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すごいです。お店で出てくるちらし寿司みた\nいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、カルヴォルンさんまで台所に？)');","KWA();","EEN('label7');"] ]]
function story_3300600020003()
	setupResource(a)
	startScript(b)
end
story_3300600020003()
