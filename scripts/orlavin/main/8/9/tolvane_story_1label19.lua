local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e3_5.jpg"],"sounds":["sound/qk_03_07SH_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('君の暮らしを奪うのが怖くて、君の気持ちを\n聞くことからも逃げていた。');","KWA();","NAM('オルラヴィン');","MES('でも、君が追いかけてきてくれて、やっとわ\nかったんだ。');","KWA();","STO('0');","EEN('label20');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
