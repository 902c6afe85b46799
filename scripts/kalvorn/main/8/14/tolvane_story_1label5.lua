local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct80.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('お前は、俺の誇りだ。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
