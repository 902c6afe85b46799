local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('見上げると、夕焼けに染まった枝の間から、\nセスマイアさんが手を振っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ひと跳びって……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの人、身軽にもほどがある)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('セスマイアさん、危ないですよ！');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
