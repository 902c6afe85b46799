local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんに促されて、私は居間へ向か\nう。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
