local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('窓の外の明かりが、にじんで見えた。');","KWA();","NAM('$OWNER');","NAR('涙だと気づいたのは、しばらくしてからだっ\nた。');","KWA();","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
