local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('広間には、着飾った人々が、グラスを手に談\n笑していた。');","KWA();","EEN('label13');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
