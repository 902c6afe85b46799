local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('一段ずつ、きしむ階段を上っていく。');","KWA();","NAM('$OWNER');","NAR('前を行く背中が、いつもより遠く見えた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080008()
	setupResource(a)
	startScript(b)
end
story_1100080008()
