local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct67.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('遅いぞ、$FIRSTNAME。……よう戻った。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
