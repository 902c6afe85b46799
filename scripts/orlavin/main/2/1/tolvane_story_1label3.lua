local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t8.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('月の明るい夜だった。寝静まった家の上に、\nまんまるの月が浮かんでいる。');","KWA();","NAM('$OWNER');","NAR('その家の二階のベランダで、私はグラスを手\nにしたまま、身じろぎもできずにいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今……頬に、キス……された……？)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
