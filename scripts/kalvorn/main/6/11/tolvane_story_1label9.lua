local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……恥ずかしい。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルンが壁を叩く音まで、聞こえてき\nたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が、いけなかったんです。');","KWA();","EEN('label10');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
