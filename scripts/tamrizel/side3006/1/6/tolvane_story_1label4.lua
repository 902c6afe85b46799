local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('庭には春の日差しが満ちていて、梅の花がほ\nころびかけていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな日に、家の中で食べるのはもったい\nないな)');","KWA();","EEN('label5');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
