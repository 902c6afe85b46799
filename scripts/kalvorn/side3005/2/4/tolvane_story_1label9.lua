local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('毎晩遅くまで、台所に立っていたこと。');","KWA();","NAM('$OWNER');","NAR('倒れかけても、あと一日だけと頭を下げたこ\nと。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、指折り数えるように口\nにした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなことまで、覚えてるなんて)');","KWA();","EEN('label10');"] ]]
function story_3300500020004()
	setupResource(a)
	startScript(b)
end
story_3300500020004()
