local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、照れてたのかな……？)');","KWA();","EEN('NULL');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
