local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct90.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('もう、離さぬ。');","KWA();","NAM('カルヴォルン');","MES('四百年を越えて来た者を、誰が手放したりす\nるものか。');","KWA();","EEN('label6');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
