local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その背中に続いて、私は廊下の奥の和室へと\n向かった。');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
