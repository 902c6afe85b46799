local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('火縄の火は、いつの間にか消えていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誰も、動けない)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは鉄砲を下ろさないまま、カ\nルヴォルンさんを睨み据えている。');","KWA();","EEN('label2');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
