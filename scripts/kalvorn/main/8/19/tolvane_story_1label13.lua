local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e3_4.jpg"],"sounds":["sound/qk_01_07SH_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('その隣に、お前がおらねばならぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……私で、いいんですか。');","KWA();","STO('0');","EEN('label14');"] ]]
function story_1100080019()
	setupResource(a)
	startScript(b)
end
story_1100080019()
