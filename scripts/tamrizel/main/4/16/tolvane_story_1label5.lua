local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('会社を出たのは、終電の一本前だった。');","KWA();","NAM('$OWNER');","NAR('門の前まで来ると、玄関の明かりがまだつい\nているのが見えた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ただいま、戻りました……。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
