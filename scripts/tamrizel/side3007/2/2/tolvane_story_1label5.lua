local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('『タムリゼル！\u3000家主！\u3000こちらだ、早う来\nい！』');","KWA();","NAM('$OWNER');","NAR('人波の向こうから、よく通る声が響く。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの声は……カルヴォルンさん！');","KWA();","EEN('label6');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
