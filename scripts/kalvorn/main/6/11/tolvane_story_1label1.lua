local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('いいえ。私こそ、ごめんなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私、カルヴォルンさんを理由にして、逃げよ\nうとしてました。');","KWA();","EEN('label2');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
