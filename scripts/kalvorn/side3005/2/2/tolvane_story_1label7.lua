local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(落ち着いて。練習どおりにやれば、大丈夫)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなに見られてたって、手元だけ見てい\nればいいんだから)');","KWA();","EEN('label8');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
