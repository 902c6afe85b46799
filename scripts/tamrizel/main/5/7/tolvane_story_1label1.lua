local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('言いたいことは、それで全部かしら。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……いいえ。あと一つだけ、言わせてくださ\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('総務部に行っても、私は雑誌を作る夢をあき\nらめません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いつか必ず、自分の記事を持って、この編集\n部に戻ってきます。');","KWA();","EEN('label2');"] ]]
function story_1100050007()
	setupResource(a)
	startScript(b)
end
story_1100050007()
