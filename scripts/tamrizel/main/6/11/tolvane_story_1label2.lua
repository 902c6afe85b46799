local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(返事は、ない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、きっと聞いてくれてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そう信じよう)');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
