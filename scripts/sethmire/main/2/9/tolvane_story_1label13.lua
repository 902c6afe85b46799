local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct198.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんは一度も笑わずに、最後まで聞いて\nくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんな話、信じてもらえるはずないのに。\nどうして……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(胸のつかえが、すっと下りていく)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
