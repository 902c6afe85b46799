local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(部屋に戻ったら、もう一度はじめから企画\nを練り直そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よし。今夜も、もうひと頑張り。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100040011()
	setupResource(a)
	startScript(b)
end
story_1100040011()
