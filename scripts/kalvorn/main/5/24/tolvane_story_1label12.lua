local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s003_t10.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('$LASTNAMEさん、カルヴォルン殿は上の部屋だ\nよ。');","KWA();","NAM('榊');","MES('君が来たら、すぐに通すように言われてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('上の、部屋……？');","KWA();","EEN('label13');"] ]]
function story_1100050024()
	setupResource(a)
	startScript(b)
end
story_1100050024()
