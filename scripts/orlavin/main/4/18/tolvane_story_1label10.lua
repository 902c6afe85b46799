local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その夜。寝る支度を済ませた頃、部屋の戸が\n小さく叩かれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どうぞ。');","KWA();","EEN('label11');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
