local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct82.jpg"],"sounds":["sound/qk_01_07H_08.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「泣くなら俺の前で泣けと申した。ゆえに、\n今は泣くな」');","KWA();","STO('0');","EEN('label15');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
