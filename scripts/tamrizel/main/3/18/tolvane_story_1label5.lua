local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('軒下に並んで腰を下ろすと、濡れた土と草の\n匂いがした。');","KWA();","EEN('label6');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
