local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、見てください。膝、もう\n治りかけて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あれ、ここにもいない。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100040003()
	setupResource(a)
	startScript(b)
end
story_1100040003()
