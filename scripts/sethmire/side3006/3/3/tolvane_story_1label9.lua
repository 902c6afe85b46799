local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('ベランダの窓から、二人でそっと私の部屋に\n入った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……なんだか、泥棒になった気分です。');","KWA();","EEN('label10');"] ]]
function story_3300600030003()
	setupResource(a)
	startScript(b)
end
story_3300600030003()
