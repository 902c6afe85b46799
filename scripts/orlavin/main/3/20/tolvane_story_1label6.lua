local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct154.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('困ったときは、僕の名前を呼んで。どこにい\nても、必ず駆けつけるから。');","KWA();","NAM('オルラヴィン');","MES('僕は本気だよ、$FIRSTNAMEさん。約束だよ、\n$FIRSTNAMEさん。');","KWA();","EEN('NULL');"] ]]
function story_1100030020()
	setupResource(a)
	startScript(b)
end
story_1100030020()
