local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('台所の調理台に、買い置きの板チョコを並べ\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('まずは、チョコレートを細かく刻んでくださ\nい。');","KWA();","EEN('label5');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
