local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、どこだろう)');","KWA();","EEN('label6');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
