local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('やがて、さらに二頭分の蹄の音が、野の向こ\nうから駆けてきた。');","KWA();","EEN('label18');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
