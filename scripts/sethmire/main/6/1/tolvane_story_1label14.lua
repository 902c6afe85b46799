local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('男たちのあいだから、どっと下卑た笑い声が\n上がった。');","KWA();","EEN('label15');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
