local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま戻りました……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、無事でいて……)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
