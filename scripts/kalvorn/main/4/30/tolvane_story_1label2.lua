local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('庭の隅には、この数日でオルラヴィンさんが\n耕した、小さな畑ができていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、いつの間に畑なんて作っ\nたんですか？');","KWA();","EEN('label3');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
