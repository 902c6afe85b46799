local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('ぺしっ。');","KWA();","EEN('label25');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
