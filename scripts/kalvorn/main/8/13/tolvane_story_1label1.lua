local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(お城が……燃えてる……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんは、あそこへ帰るんだ)');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
