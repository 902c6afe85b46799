local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('差し伸べられた手を取ると、ふわりと体が浮\nき、馬上のあの人の前に座らされていた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100080021()
	setupResource(a)
	startScript(b)
end
story_1100080021()
