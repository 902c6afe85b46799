local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('階段を駆け下りる足音が、嵐の音にかき消さ\nれていく。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
