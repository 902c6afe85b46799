local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct108.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんがいなくなると、居間の賑わ\nいが、ほんの少ししぼんだ気がした。');","KWA();","EEN('label2');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
