local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('お、おはようございます！');","KWA();","NAM('$OWNER');","NAR('編集部に駆け込んだのは、始業のほんの一分\n前だった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(間に合った……！\u3000昨日の今日で遅刻なん\nて、できないもんね)');","KWA();","EEN('label8');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
