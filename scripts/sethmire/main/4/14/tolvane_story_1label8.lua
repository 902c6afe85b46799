local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(今日こそ、もう一度編集長と話そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(門前払いされても、何度でも)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
