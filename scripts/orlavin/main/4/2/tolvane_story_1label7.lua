local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('オルラヴィンさんは何も言わずに微笑んで、\n薄明かりの中で私を見つめていた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
