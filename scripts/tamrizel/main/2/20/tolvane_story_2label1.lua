local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(今の音……まさか)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もしかして、タムリゼルさん……？)');","KWA();","EEN('label2');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
