local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_01ca_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME。……夜風で、冷えきっておろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、外にいましたから。');","KWA();","EEN('label12');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
