local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct140.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(また榊さんに会えなかった……。風邪、そ\nんなに重いのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんなのお城のこと、早く聞きたいのに)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
