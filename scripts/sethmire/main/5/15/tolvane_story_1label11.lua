local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('広間に、割れるような拍手がわいた。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050015()
	setupResource(a)
	startScript(b)
end
story_1100050015()
