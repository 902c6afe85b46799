local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('遠くで、カルヴォルンさんが私の名を呼んだ\n気がした。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
