local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――四百年前。嵐の夜の、城の外れ。');","KWA();","EEN('label3');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
