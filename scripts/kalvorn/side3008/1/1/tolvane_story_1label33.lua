local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('背中越しに、くすりと笑う気配が伝わってく\nる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんの手、思ったよりずっと\n温かい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま、ずっと教えてもらっていたいな)');","KWA();","NAM('$OWNER');","NAR('一枚、また一枚と、書き損じの半紙が文机の\n脇に重なっていった。');","KWA();","EEN('label34');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
