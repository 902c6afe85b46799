local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct61.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('タムリゼル');","MES('並べてみると、揺らぎと揺らぎの間合いは、\n決まった割合で縮んでいるのです。');","KWA();","NAM('セスマイア');","MES('‥‥。');","KWA();","NAM('オルラヴィン');","MES('‥‥。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(びっしり書き込まれた数字と式……これを\n全部、タムリゼルさんが一人で？)');","KWA();","NAM('カルヴォルン');","MES('相変わらず、貴様の字は細かいな。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
