local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('行け。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、お前も湯を使え。体が冷えきって\nおる。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
