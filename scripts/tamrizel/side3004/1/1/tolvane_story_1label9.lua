local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s016_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(あの時の顔、すごく嬉しそうだったな)');","KWA();","EEN('label10');"] ]]
function story_3300400010004()
	setupResource(a)
	startScript(b)
end
story_3300400010004()
