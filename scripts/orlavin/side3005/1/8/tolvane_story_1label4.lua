local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……？');","KWA();","NAM('$OWNER');","NAR('顔を上げると、オルラヴィンさんは照れたよ\nうに目をそらした。');","KWA();","EEN('label5');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
