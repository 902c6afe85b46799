local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('誰も口を開かないまま、七日という言葉だけ\nが、居間に重く残った。');","KWA();","EEN('label5');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
