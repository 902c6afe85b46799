local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、いますか……？');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
