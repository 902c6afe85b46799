local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ふふ、本人は大真面目だったよ。「斬られ役\nなど御免だ」って。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんらしいですね。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEさんにも、いつか見せたいな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ぜひ。みんなで見に行きましょう。');","KWA();","EEN('label6');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
