local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、植え込みの陰で、がさりと枝の折れ\nる音がした。');","KWA();","EEN('label7');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
