local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('門の向こうに見える家の窓には、まだ灯りが\nついていない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、まだ出かけてるのかな)');","KWA();","EEN('label4');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
