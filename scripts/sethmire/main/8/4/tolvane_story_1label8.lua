local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('朝の光が、がらんとした居間に差し込んでい\nた。');","KWA();","NAM('$OWNER');","NAR('腕の中の兜は、まだ雨に濡れて冷たい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(食卓の封筒は、ゆうべのまま。五通とも、\n並んでそこにある)');","KWA();","EEN('NULL');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
