local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('頭の上では、満開の桜が、春の風に揺れてい\nた。');","KWA();","NAM('$OWNER');","NAR('私の手の中の桜色の風車も、くるくると回り\n続けていた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
