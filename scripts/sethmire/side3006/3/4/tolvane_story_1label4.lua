local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('バサッ！');","KWA();","EEN('label5');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
