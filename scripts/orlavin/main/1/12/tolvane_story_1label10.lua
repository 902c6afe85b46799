local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('案内された庭の片隅は、見事に掘り返されて\nいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('な……何ですか、これ！');","KWA();","EEN('label11');"] ]]
function story_1100010012()
	setupResource(a)
	startScript(b)
end
story_1100010012()
