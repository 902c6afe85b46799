local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんが卓の上に広げたのは、何十\n枚ものルーズリーフだった。');","KWA();","FOU('0','0','0');","EEN('label4');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
