local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct80.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('ガラスのエレベーターで、お前は俺の誇りだ\nと、言ってくれましたよね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの日から、私、ずっと……。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
