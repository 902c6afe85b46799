local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間では、三人が卓袱台を囲んで私たちを待\nちかまえていた。');","KWA();","EEN('label6');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
