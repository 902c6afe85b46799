local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ……目を閉じても、全然眠れない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(頬にキスなんて……昔の人には、あれも当\nたり前の挨拶なのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、そうしたかったからって……どうい\nう意味なんだろう)');","KWA();","NAM('$OWNER');","NAR('布団を頭までかぶっても、頬の熱は一向に引\nかなかった。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
