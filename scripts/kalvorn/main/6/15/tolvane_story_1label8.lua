local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('薄暗い居間の中で、四つの人影が私を待って\nいた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
