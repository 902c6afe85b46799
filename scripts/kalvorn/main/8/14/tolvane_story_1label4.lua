local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct86.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('カルヴォルン');","MES('お前の城を破ったのは、誰だ。');","KWA();","NAM('カルヴォルン');","MES('行くぞ、$FIRSTNAME。');","KWA();","NAM('カルヴォルン');","MES('こんなところに、お前を一人で置いてはおけ\nぬ。');","KWA();","EEN('label5');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
