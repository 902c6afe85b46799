local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('その瞬間、部屋の扉が、どんどんと乱暴に叩\nかれた。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100040012()
	setupResource(a)
	startScript(b)
end
story_1100040012()
