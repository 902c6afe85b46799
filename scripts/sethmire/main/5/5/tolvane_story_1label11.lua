local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(知らせを送るって言ってたのに、まだ何も\n来ない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、スマホは難しかったのかな。榊\nさんに習ったって言ってたけど)');","KWA();","EEN('label12');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
