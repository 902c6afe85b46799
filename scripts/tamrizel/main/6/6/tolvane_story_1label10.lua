local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct118.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('……しばらく、一人にしていただけますか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一人にしてほしい、って)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それなら、今は待つしかない)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
