local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f20_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……だめ、かな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だめっていうか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('その、私も、一緒にいたくないわけじゃない\nんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも今日は、どうしても会社に行かなきゃい\nけなくて。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('企画を出す期限が、明日なんです。');","KWA();","EEN('label9');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
