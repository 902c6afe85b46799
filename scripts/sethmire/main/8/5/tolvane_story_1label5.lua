local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(花壇のお花……。オルラヴィンさんが、毎\n朝水をあげてた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(幸せに、なんて。一人で、どうやって)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさんの封筒は、いちばん分厚い)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
