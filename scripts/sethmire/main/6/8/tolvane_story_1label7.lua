local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct221.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんは、榊さんを討ったあと、\n笑わなくなる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな未来、絶対に来させたくない)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
