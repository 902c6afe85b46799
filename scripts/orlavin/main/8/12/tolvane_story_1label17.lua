local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('やがて、野の向こうから、さらに二騎が駆け\nてきた。');","KWA();","EEN('label18');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
