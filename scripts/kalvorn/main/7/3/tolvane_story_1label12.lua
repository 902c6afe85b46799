local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ちょうどその時、エレベーターの扉が静かに\n開いた。');","KWA();","EEN('label13');"] ]]
function story_1100070003()
	setupResource(a)
	startScript(b)
end
story_1100070003()
