local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(企画書……お休みのうちに仕上げるつもり\nが、すっかり忘れてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(最悪……！\u3000オルラヴィンさんの言ったと\nおり、今日は本当についてない)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100020009()
	setupResource(a)
	startScript(b)
end
story_1100020009()
