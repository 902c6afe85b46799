local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(何を着ていこう。せっかくだから、いちば\nんお気に入りの服にしよう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(髪も、いつもより念入りに)');","KWA();","NAM('$OWNER');","NAR('鏡の前で何度も身なりを確かめてから、私は\n部屋を出た。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
