local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('夜更けの住宅街を、オルラヴィンさんと並ん\nで歩いた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
