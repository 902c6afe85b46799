local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('最後に蓋をして、風呂敷できゅっと包む。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('できました！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、喜んでくれるといいな)');","KWA();","EEN('label4');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
