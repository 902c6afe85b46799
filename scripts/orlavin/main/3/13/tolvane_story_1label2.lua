local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('編集長は私の机の横に立つと、周りに聞こえ\nないよう、声を落とした。');","KWA();","EEN('label3');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
