local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct81.jpg"],"sounds":["sound/qk_01_07H_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「握り飯は、今度こそ塩で作った。残さず食\nえ」');","KWA();","STO('0');","EEN('label10');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
