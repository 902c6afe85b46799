local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s008_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それからの一週間は、あっという間に過ぎて\nいった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今週は、資料の整理に原稿の手直しに……\n本当に忙しかった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、新雑誌のことを思うと、不思議と疲\nれない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(締め切りは、もう来週の月曜。推薦、ちゃ\nんと出してもらえたかな)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
