local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('夜遅くにすみません、カルヴォルンさん。');","KWA();","EEN('label3');"] ]]
function story_1100070006()
	setupResource(a)
	startScript(b)
end
story_1100070006()
