local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そう言って自動ドアへ向かう背中は、どこか\n誇らしげだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(袋を提げた武将……。なんだか、かわいい)');","KWA();","NAM('$OWNER');","NAR('くすりと笑って、私はその背中を追った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、カルヴォルンさん！');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
