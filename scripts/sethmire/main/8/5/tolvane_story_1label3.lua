local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんらしい。最後まで、偉そ\nうなんだから)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(己の戦は、己の手で勝て。あの朝も、そう\n言ってくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(次は、オルラヴィンさん)');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
