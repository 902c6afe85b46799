local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('言い終わる前に、唇をふさがれていた。');","KWA();","NAM('$OWNER');","NAR('金平糖よりも甘い、ほんの一瞬の、やわらか\nな感触。');","KWA();","EEN('label10');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
