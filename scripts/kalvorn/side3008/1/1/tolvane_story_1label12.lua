local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('筆先が紙に触れた瞬間、部屋の空気がぴんと\n張りつめた。');","KWA();","NAM('$OWNER');","NAR('迷いのない線が、白い紙の上を流れるように\n走っていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(すごい……。お手本みたいな字)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、これ……誰に宛てて書いてるんだろ\nう)');","KWA();","EEN('label13');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
