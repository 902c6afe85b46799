local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('抱えていた刀をカルヴォルンさんに押しつけ\nて、榊さんの呼ぶ声を背に飛び出した。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
