local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e1_3.jpg"],"sounds":["sound/qk_03_01_14.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('なるほど。君の時代では、こういうことにも\n順序があるんだね。覚えておくよ。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100010019()
	setupResource(a)
	startScript(b)
end
story_1100010019()
