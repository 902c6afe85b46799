local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんの話が頭から離れないまま、すっかり\n遅くなっちゃった……。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
