local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_01e_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、お前は俺の後ろにいろ。決して前\nに出るな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう、わかりましたよ。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
