local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('男たちの後ろから、不意に低い声が飛んでき\nた。');","KWA();","EEN('label11');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
