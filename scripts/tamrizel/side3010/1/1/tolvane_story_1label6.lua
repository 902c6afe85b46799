local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは台所の隅に立ったまま、腕\nを組んで私の手元を見守っていた。');","KWA();","NAM('$OWNER');","NAR('見られていると思うと、フライパンを返す手\nに、妙に力が入った。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3301000010001()
	setupResource(a)
	startScript(b)
end
story_3301000010001()
