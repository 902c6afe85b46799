local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct233.jpg"],"sounds":["sound/qk_02_07H_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('俺は、今も笑ってる。蓮司の隣で、昔みたい\nにな。');","KWA();","NAM('セスマイア');","MES('君のおかげだ。君が、俺に帰る場所ってもん\nを教えてくれたから。');","KWA();","STO('0');","EEN('label6');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
