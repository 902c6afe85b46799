local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s039_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('うなずく気配に背中を押されて、私はそっと\nリボンをほどいた。');","KWA();","NAM('$OWNER');","NAR('包みの中から出てきたのは、小さな硝子の瓶\nだった。');","KWA();","EEN('label3');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
