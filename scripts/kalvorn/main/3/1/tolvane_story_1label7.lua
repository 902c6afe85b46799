local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――昨日の夜。約束どおり、榊さんは仕事帰\nりに私の家を訪ねてきた。');","KWA();","EEN('label8');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
