local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('明かりの消えた廊下を、私たちは息をひそめ\nて進んだ。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
