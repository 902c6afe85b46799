local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……話は済んだか。ならば、早くしろ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('早くって、何をですか？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは着物の襟をくつろげなが\nら、庭の水道のほうへ顎をしゃくった。');","KWA();","EEN('label10');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
