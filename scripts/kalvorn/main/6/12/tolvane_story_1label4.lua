local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(企画会議に、資料集めに……ふと時計を見\nたら、もう終電だった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(毎晩報告するって、約束したのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん、もう寝ちゃったかな)');","KWA();","NAM('$OWNER');","NAR('家の近くの角を曲がると、暗い道の先から蹄\nの音が近づいてきた。');","KWA();","NAM('$OWNER');","NAR('「遅いぞ、$FIRSTNAME」と、頭の上から聞き慣\nれた声が降ってきた。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
