local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(書斎まで、あと少し……)');","KWA();","NAM('$OWNER');","NAR('角を曲がろうとしたところで、向こうから話\nし声が聞こえてきた。');","KWA();","EEN('label4');"] ]]
function story_3300500030001()
	setupResource(a)
	startScript(b)
end
story_3300500030001()
