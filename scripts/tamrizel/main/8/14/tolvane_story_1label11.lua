local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あ、あの……！');","KWA();","EEN('label12');"] ]]
function story_1100080014()
	setupResource(a)
	startScript(b)
end
story_1100080014()
