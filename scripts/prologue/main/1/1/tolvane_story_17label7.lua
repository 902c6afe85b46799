local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('顔を洗おうと階段を下りたところで、私は足\nを止めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……え？');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
