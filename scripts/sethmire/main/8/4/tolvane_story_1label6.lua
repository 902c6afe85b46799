local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s012_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('間に合わなかった……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さよならも、言えなかったのに……！');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
