local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('結局、書き直しの目処がついたのは、夜の九\n時を回った頃だった。');","KWA();","EEN('label3');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
