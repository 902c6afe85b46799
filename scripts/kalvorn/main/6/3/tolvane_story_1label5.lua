local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あやつなら、息は整うた。$FIRSTNAME、お前に\n話がある。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……軍議で、決まったんですね。');","KWA();","EEN('label6');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
