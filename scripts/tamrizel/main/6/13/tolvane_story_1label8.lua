local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、入りますね。');","KWA();","NAM('$OWNER');","NAR('声をかけて戸を叩いても、返事はない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ううん。ここで引き下がったりしない)');","KWA();","NAM('$OWNER');","NAR('私は、戸の取っ手に手をかけた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ごめんなさい。でも今夜だけは、決まりを\n破る)');","KWA();","EEN('NULL');"] ]]
function story_1100060013()
	setupResource(a)
	startScript(b)
end
story_1100060013()
