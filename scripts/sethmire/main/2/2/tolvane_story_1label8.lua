local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('指さされた先、庭の若木のそばに、カルヴォ\nルンさんが静かに立っていた。');","KWA();","EEN('label9');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
