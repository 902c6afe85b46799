local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('榊さんの布団を出したり、四人の寸法を書き\n留めたりするうちに、夜は更けていった。');","KWA();","NAM('$OWNER');","NAR('家じゅうの明かりが一つ、また一つと消えて\nいく。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
