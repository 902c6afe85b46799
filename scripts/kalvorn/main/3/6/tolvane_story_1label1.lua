local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……カルヴォルンさんは、本気で天下を取る\nつもりなんですね。');","KWA();","EEN('label2');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
