local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct82.jpg"],"sounds":["sound/qk_01_07H_06.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「お前の書物が世に出る春を、見届けられぬ\nのが口惜しい」');","KWA();","STO('0');","EEN('label13');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
