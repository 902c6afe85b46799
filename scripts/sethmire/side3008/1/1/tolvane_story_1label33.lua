local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qkava3002_e1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('');","KWA();","NAM('$OWNER');","NAR('『あけましておめでとう。今年も、君の隣で\nたくさん笑わせてやる』');","KWA();","NAM('$OWNER');","NAR('『だから、ずっと俺のそばにいてくれよな』');","KWA();","NAM('$OWNER');","NAR('『セスマイアより』');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(さっきの絵よりも、ずっと私に似てる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(優しい線で描かれた私は、楽しそうに笑っ\nていた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんには、私がこんなふうに見\nえてるんだ)');","KWA();","FOU('0','0','0');","EEN('label34');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
