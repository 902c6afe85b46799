local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('待って！\u3000セスマイアさん、外は嵐です！');","KWA();","NAM('$OWNER');","NAR('止める間もなく、セスマイアさんは庭へ飛び\n出していった。');","KWA();","NAM('$OWNER');","NAR('開け放たれた窓から、雨と風が吹き込んでく\nる。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100060014()
	setupResource(a)
	startScript(b)
end
story_1100060014()
