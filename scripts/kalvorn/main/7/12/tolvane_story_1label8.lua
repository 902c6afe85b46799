local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct81.jpg"],"sounds":["sound/qk_01_07H_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('「ろくに別れも告げずに発つ無礼を、許せ。\n顔を見れば、発てぬと思うた」');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
