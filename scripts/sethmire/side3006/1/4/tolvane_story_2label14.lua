local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('門を出ると、春の近い日差しが、まぶしく降\nりそそいでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(逢い引き、か……)');","KWA();","EEN('label15');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
