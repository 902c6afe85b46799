local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの騒がしい朝が、なんだかずいぶん昔の\nことみたい)');","KWA();","EEN('label7');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
