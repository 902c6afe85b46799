local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('い、いけません！\u3000これは失敗作なんです！');","KWA();","NAM('$OWNER');","NAR('私はとっさにお皿を抱え込み、カルヴォルン\nさんに背を向けた。');","KWA();","EEN('label2');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
