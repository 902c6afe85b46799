local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_4.jpg"],"sounds":["sound/qk_01_01_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('斬れと言われて斬るほど俺は愚かではない。\nお前もわかっていよう。');","KWA();","STO('0');","EEN('label2');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
