local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長のあとについて、私は重い足取りで会\n議室へ向かった。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
