local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman4_lg_r.png","chara/qk_d_man_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','2');","MOV('4','0','0');","SET('4','3');","SET('6','3');","SWA('1');","NAM('金髪の女性');","MES('OK, everyone. Let\\'s start the meeting.');","KWA();","NAM('金髪の女性');","MES('This month\\'s feature is the history of \ncastles.');","KWA();","NAM('金髪の女性');","MES('I want your new ideas by Friday.');","KWA();","NAM('男性社員');","MES('Yes, boss.');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、イエス……。');","KWA();","EEN('label2');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
