local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct82.jpg"],"sounds":["sound/qk_01_07H_05.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「お前は俺に、名を上げるより大事なものを\n教えた」');","KWA();","NAM('カルヴォルン');","MES('「守るべき城とは、石垣ではなく、帰りを待\nつ者のいる家のことだ」');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
