local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct236.jpg"],"sounds":["sound/qk_02_07H_07.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('セスマイア');","MES('君は、君の戦をしてくれ。記事を書けよ。編\n集長に、うんと認めてもらえ。');","KWA();","NAM('セスマイア');","MES('泣いてもいい。でも、そのあとは笑えよ。笑\nえるやつは、しぶとく生き残る。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
