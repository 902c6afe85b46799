local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s050_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あの……どうやって、帰るんですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('嵐の夜に屋根裏で……って、タムリゼルさん\nは言ってましたけど。');","KWA();","EEN('label2');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
