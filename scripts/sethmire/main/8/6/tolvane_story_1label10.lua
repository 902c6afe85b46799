local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/black.jpg"],"sounds":["sound/qk_02_07SH_01.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('$OWNER');","NAR('「そんなに泣くなって。君に泣かれると、ど\nうしていいかわかんねえんだよ」');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","STO('0');","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100080006()
	setupResource(a)
	startScript(b)
end
story_1100080006()
