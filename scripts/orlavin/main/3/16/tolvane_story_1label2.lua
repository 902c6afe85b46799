local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('もう少しだけ送らせて、$FIRSTNAMEさん。僕も\n今日は、事務所に行く日だから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。でも、わざわざ改札\nまで来なくても。');","KWA();","NAM('オルラヴィン');","MES('いいんだ。昨日、$FIRSTNAMEさんが蓮司と話し\nているのが聞こえてね。');","KWA();","NAM('$OWNER');","NAR('改札の手前で、オルラヴィンさんは足を止め\nた。');","KWA();","NAM('オルラヴィン');","MES('編集長という人のこと。少し、心配になった\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('聞いてたんですか……。');","KWA();","EEN('label3');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
