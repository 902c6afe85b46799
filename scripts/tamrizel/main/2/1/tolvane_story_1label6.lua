local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct96.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、眠ってる……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(起きている時は怖い顔ばかりなのに、寝顔\nはこんなに穏やかなんだ)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100020001()
	setupResource(a)
	startScript(b)
end
story_1100020001()
