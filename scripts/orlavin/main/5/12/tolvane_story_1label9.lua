local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('‥‥I\\'m trying‥‥');","KWA();","EEN('label10');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
