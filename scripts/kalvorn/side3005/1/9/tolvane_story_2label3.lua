local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんは私を椅子に座らせると、\n腕を組んで見下ろした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このままじゃ、本当に止められちゃう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お願いです、カルヴォルンさん。あと一日だ\nけ、練習させてください。');","KWA();","EEN('label4');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
