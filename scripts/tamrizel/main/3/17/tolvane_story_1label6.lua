local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(眠れない……。今夜は、いろんなことがあ\nりすぎた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、もう寝たかな。あのまま\n書斎に行ったきりだけど)');","KWA();","NAM('$OWNER');","NAR('喉の渇きを覚えて、私はそっと部屋を出た。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
