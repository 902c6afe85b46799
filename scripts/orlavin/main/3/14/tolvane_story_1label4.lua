local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが悪役！？\u3000ちょっと見て\nみたいです。');","KWA();","EEN('label5');"] ]]
function story_1100030014()
	setupResource(a)
	startScript(b)
end
story_1100030014()
