local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(……開いてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('失礼します。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
