local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。例の原稿は、できているんで\nしょうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい！\u3000こちらです。');","KWA();","NAM('ゼンブロート');","MES('……ふうん。あとで目を通しておくわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(き、緊張する……。どうか何も言われませ\nんように)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よろしくお願いします！');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
