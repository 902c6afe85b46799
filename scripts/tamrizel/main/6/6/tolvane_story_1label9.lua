local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん。おはようございます。');","KWA();","NAM('$OWNER');","NAR('書斎の戸を叩いても、中から返事はない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(起きてるのは、わかってるのに)');","KWA();","NAM('$OWNER');","NAR('戸の向こうから、かすかに紙をめくる音がし\nた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべの、あの言葉……)');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060006()
	setupResource(a)
	startScript(b)
end
story_1100060006()
