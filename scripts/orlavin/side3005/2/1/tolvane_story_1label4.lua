local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その言葉が合図だったかのように、廊下から\n足音が近づいてきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっ……。');","KWA();","EEN('label5');"] ]]
function story_3300500020001()
	setupResource(a)
	startScript(b)
end
story_3300500020001()
