local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('門を出て振り返ると、玄関の前に、まだあの\n人の姿があった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行ってきます、タムリゼルさん)');","KWA();","NAM('$OWNER');","NAR('小さく手を振ると、少しためらってから、向\nこうも手を上げてくれた。');","KWA();","NAM('$OWNER');","NAR('駅へ向かう足取りは、いつもより軽かった。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
