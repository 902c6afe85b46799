local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e1_4.jpg"],"sounds":["sound/qk_01_01_13.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('その代わり、お前はもう俺のものだ。異論は\n聞かぬ。');","KWA();","STO('0');","EEN('label8');"] ]]
function story_1100010011()
	setupResource(a)
	startScript(b)
end
story_1100010011()
