local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん……！');","KWA();","NAM('$OWNER');","NAR('月明かりを裂いて、白刃が一閃した。');","KWA();","EEN('NULL');"] ]]
function story_1100050004()
	setupResource(a)
	startScript(b)
end
story_1100050004()
