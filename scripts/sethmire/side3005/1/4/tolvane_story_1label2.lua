local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('手当てのあと、少し目を離したすきに、セス\nマイアさんはチョコを火にかけていた。');","KWA();","NAM('$OWNER');","NAR('鍋の底で、チョコレートが真っ黒に焦げつい\nている。');","KWA();","EEN('label3');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
