local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('やがて車は、家の前で静かに止まった。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
