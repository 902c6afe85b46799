local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct124.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('タムリゼル');","MES('……よく味わって、召し上がりなさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。全部、いただきます。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100060018()
	setupResource(a)
	startScript(b)
end
story_1100060018()
