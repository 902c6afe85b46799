local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_03_e2_3.jpg"],"sounds":["sound/qk_03_04_12.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('そうでもしないと、その重さに押しつぶされ\nてしまいそうだったから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あんなに運命の話をするのは、きっとその\nためなんだ)');","KWA();","STO('0');","EEN('label21');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
