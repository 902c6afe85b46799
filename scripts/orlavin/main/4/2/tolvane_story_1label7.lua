local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('返事はなく、薄明かりの中で、ただ穏やかな\n瞳が私を見つめていた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
