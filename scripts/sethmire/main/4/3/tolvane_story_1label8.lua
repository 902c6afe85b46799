local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(奥の和室も空っぽ。オルラヴィンさんは撮\n影だもの、当たり前か)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
