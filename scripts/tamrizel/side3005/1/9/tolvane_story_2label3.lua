local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(誰に渡すものであれ、って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あなたに渡すんですよ、って言えたらいい\nのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん！');","KWA();","NAM('$OWNER');","NAR('戸口で、あの人が足を止めて、振り返る気配\nがした。');","KWA();","EEN('label4');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
