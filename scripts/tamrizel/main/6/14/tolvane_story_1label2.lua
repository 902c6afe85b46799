local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('明かりのない書斎で、タムリゼルさんは、机\nの前に背筋を伸ばして座っていた。');","KWA();","EEN('label3');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
