local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct80.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ガラスのエレベーターで、街を見下ろして\nキスをした日)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お前は俺の誇りだって、言ってくれた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの日から、ずっと……)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070012()
	setupResource(a)
	startScript(b)
end
story_1100070012()
