local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('オルラヴィンさんが馬の腹を蹴ると、馬は高\nくいななき、一気に駆け出した。');","KWA();","FOU('0','0','0');","EEN('label21');"] ]]
function story_1100080012()
	setupResource(a)
	startScript(b)
end
story_1100080012()
