local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('榊さんは茶筅を置くと、わずかに声を落とし\nた。');","KWA();","EEN('label11');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
