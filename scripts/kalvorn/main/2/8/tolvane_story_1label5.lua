local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。ちょっといいかしら。こっち\nに来なさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('ゼンブロート');","MES('昨日は半日休んで、今日は私用の電話。いい\nご身分ね。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
