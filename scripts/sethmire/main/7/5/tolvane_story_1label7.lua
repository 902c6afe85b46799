local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん……。あんなに一生懸命計\n算していたのに、捨ててだなんて)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の名前を、四百年前の本に……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(次は、榊さんの手紙)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100070005()
	setupResource(a)
	startScript(b)
end
story_1100070005()
