local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('力強い腕に抱え上げられたと思うと、もう私\nは馬の背の上にいた。');","KWA();","EEN('label9');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
