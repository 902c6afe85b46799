local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('$FIRSTNAME、聞け。');","KWA();","NAM('カルヴォルン');","MES('あの時の問いに、改めて答えよう。');","KWA();","NAM('カルヴォルン');","MES('お前は、俺の家主でも、側仕えでもない。');","KWA();","NAM('カルヴォルン');","MES('俺が生涯をかけて守る、ただ一人の女だ。');","KWA();","EEN('label10');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
