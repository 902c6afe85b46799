local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(忙しくしていれば、気がまぎれる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そう思っていたのに、家の明かりを見るだ\nけで、足が止まってしまう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あと何回、「ただいま」って言えるんだろ\nう)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
