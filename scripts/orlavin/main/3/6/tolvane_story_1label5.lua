local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('大急ぎで顔を洗い、着替えを済ませて居間へ\n下りる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お待たせしました。');","KWA();","EEN('label6');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
