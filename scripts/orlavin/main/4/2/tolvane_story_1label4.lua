local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct156.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('「……君を泣かせるものからは、僕が全部守\nるよ」');","KWA();","NAM('オルラヴィン');","MES('「……約束の、しるしだよ」');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
