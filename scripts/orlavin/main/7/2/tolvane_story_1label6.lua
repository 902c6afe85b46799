local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct195.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('オルラヴィン');","MES('困ったときは、僕の名前を呼んで。どこにい\nても、必ず駆けつけるから。');","KWA();","NAM('オルラヴィン');","MES('君を泣かせるものからは、僕が全部守るよ。');","KWA();","NAM('オルラヴィン');","MES('……約束の、しるしだよ。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
