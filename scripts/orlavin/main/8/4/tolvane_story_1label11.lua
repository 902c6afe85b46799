local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('傘を忘れて出ると、外は冷たい雨だった。');","KWA();","EEN('label12');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
