local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は覚悟を決め、扉を開けた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_3300200010004()
	setupResource(a)
	startScript(b)
end
story_3300200010004()
