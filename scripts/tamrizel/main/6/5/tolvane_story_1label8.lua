local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('薄暗い居間に戻った時には、タムリゼルさん\nはもう、書斎にこもってしまっていた。');","KWA();","EEN('label9');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
