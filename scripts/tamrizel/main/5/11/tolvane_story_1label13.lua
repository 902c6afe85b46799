local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('社長室の空気が、ぴんと張りつめた。');","KWA();","NAM('$OWNER');","NAR('盆を抱える私の手に、じっとりと汗がにじん\nでいく。');","KWA();","EEN('NULL');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
