local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間の食卓には、タムリゼルさんの作った朝\nごはんが、一人分だけ並んでいた。');","KWA();","NAM('$OWNER');","NAR('みんな、もう出かけてしまったらしい。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
