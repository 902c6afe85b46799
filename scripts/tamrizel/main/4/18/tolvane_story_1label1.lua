local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんが、私を待ってる……？)');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんに手を引かれたまま、私は居\n間の戸を開けた。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
