local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('真面目な顔でそう言われて、思わずくすりと\n笑ってしまった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(慰めてくれてるんだ。不器用だけど)');","KWA();","EEN('label8');"] ]]
function story_3300500020003()
	setupResource(a)
	startScript(b)
end
story_3300500020003()
