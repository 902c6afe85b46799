local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんはそれきり何も言わずに、居\n間を出ていった。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
