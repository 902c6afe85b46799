local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん……？\u3000いない。書斎の明\nかりも消えてる)');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
