local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('半ば押し切られる形で、私はオルラヴィンさ\nんのあとから廊下の奥へ向かった。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
