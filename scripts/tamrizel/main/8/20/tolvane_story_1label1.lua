local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s008_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('どれくらい、そうしていたのだろう。');","KWA();","NAM('$OWNER');","NAR('気がつくと、雨は上がり、風の音も遠くなっ\nていた。');","KWA();","EEN('label2');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
