local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct154.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('困ったときは、僕の名前を呼んで、$FIRSTNAME\nさん。');","KWA();","NAM('オルラヴィン');","MES('どこにいても、必ず駆けつけるから。約束だ\nよ、$FIRSTNAMEさん。');","KWA();","EEN('NULL');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
