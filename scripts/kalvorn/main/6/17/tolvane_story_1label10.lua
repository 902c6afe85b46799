local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――みんなが帰るまで、あと二日。');","KWA();","EEN('NULL');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
