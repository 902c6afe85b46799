local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct76.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('戻ったか。遅いぞ。');","KWA();","NAM('カルヴォルン');","MES('……よう戻った。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100070011()
	setupResource(a)
	startScript(b)
end
story_1100070011()
