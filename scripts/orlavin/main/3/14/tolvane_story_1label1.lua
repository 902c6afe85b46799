local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('気づいた？\u3000今日は皆、朝から出かけている\nんだ。');","KWA();","NAM('オルラヴィン');","MES('家にいるのは、僕と君だけ。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルンとセスマイアはね、遊園地にい\nるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('遊園地、ですか？');","KWA();","NAM('オルラヴィン');","MES('見世物の仕事なんだって。刀の腕を、この時\n代でも買われたらしい。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
