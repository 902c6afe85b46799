local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('長いため息のあとで、午後からは必ず来るよ\nうにと念を押された。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、午後には必ず伺います。本当にすみま\nせん……。');","KWA();","NAM('カルヴォルン');","MES('$FIRSTNAME、いつまで板と話している。さっさ\nと戻ってこい！');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100010007()
	setupResource(a)
	startScript(b)
end
story_1100010007()
