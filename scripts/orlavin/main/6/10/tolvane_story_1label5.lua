local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('……そのとおりだよ、カルヴォルン。');","KWA();","NAM('$OWNER');","NAR('戸口から聞こえた声に、全員が振り向いた。');","KWA();","EEN('label6');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
