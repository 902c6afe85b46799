local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(たしか、おじいちゃんの書斎にあったはず)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんに断って書斎を探すと、古い\n筆と墨汁、半紙の束が出てきた。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
