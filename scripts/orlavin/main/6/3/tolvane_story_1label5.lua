local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct178.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('カルヴォルン');","MES('……む。');","KWA();","NAM('セスマイア');","MES('うわっ、何だ今の！？\u3000目が回る……。');","KWA();","EEN('label6');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
