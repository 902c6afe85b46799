local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('名前を呼ぶと、タムリゼルさんの腕が、はっ\nとしたように私を離した。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
