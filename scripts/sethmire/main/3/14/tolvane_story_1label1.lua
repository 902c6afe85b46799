local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、降りてきませんか？');","KWA();","NAM('セスマイア');","MES('……やだ。今日は、ずっとここにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('木の上にですか？\u3000落ちたら危ないですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんも、心配していました。');","KWA();","NAM('セスマイア');","MES('あいつが心配なんかするかよ。……それに今\nの俺の頭、見られたもんじゃねえんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見せてください。私、笑いませんから。');","KWA();","NAM('セスマイア');","MES('……本当だな？\u3000笑ったら、一生恨むぞ。');","KWA();","EEN('label2');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
