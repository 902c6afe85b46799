local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s044_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('雲が流れ、その切れ間から、大きな月が顔を\nのぞかせた。');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100080020()
	setupResource(a)
	startScript(b)
end
story_1100080020()
