local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('見出しが、どうとか……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(まさか、また変わったの……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべ送った時は、確かに『私の城』だっ\nたのに)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
