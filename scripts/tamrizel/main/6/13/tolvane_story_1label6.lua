local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('お盆を手に、私は書斎の前に立った。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
