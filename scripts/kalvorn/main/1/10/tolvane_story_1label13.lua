local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('刃が鞘に収まる音を聞いて、ようやく私は息\nを吐いた。');","KWA();","NAM('$OWNER');","NAR('玄関の向こうでは、二度目のチャイムが鳴っ\nていた。');","KWA();","EEN('NULL');"] ]]
function story_1100010010()
	setupResource(a)
	startScript(b)
end
story_1100010010()
