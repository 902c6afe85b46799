local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct236.jpg"],"sounds":["sound/qk_02_07H_09.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('(兜は、俺の代わりに置いてきた。本当は、\n俺が君のそばに帰りたかったんだ)');","KWA();","NAM('セスマイア');","MES('(こんなこと書いたら、君が泣くよな。ここ\nは読まなかったことにしてくれ)');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
