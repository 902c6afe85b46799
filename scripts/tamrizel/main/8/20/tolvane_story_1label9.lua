local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんはひらりと馬にまたがって、\n暗い空を見上げた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
