local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s036_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(窓の外、雨が強くなってきた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰りの電車、止まらないといいけど)');","KWA();","EEN('label8');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
