local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('扉の向こうでは、小さな箱に並べたチョコが\n静かに眠っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あとは、一晩冷やせば完成ですね。');","KWA();","EEN('label4');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
