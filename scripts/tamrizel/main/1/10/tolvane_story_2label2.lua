local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('それだけ言うと、タムリゼルさんは背を向け\nて書斎のほうへ歩きだした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……行ってきます。');","KWA();","EEN('label3');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
