local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct57.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(昨日の今日で、次の回もその次の回も、私\nが書いていいんだ)');","KWA();","FOU('0','0','0');","EEN('label14');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
