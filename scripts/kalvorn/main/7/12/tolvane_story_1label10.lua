local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct81.jpg"],"sounds":["sound/qk_01_07H_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「お前の家で過ごした日々は、どの勝ち戦よ\nりも誇らしかった」');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
