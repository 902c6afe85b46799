local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('しばらくすると、廊下を戻ってくる足音がし\nて、控えめなノックが続いた。');","KWA();","NAM('$OWNER');","NAR('顔を出したオルラヴィンさんは、湯気の立つ\nマグカップを手にしていた。');","KWA();","EEN('label4');"] ]]
function story_3300600010003()
	setupResource(a)
	startScript(b)
end
story_3300600010003()
