local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('目を開けると、部屋の中はいつもよりずっと\n薄暗かった。');","KWA();","EEN('label3');"] ]]
function story_1100080004()
	setupResource(a)
	startScript(b)
end
story_1100080004()
