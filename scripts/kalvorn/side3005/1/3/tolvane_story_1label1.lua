local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(はあ……。仕事帰りの夜道は、やっぱり冷\nえるなあ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(チョコを作るって約束したけど、カルヴォ\nルンさんの好みも知らないし)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まずは、好きな味を調べるところから始め\nよう)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
