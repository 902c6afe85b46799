local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その人が帰ると、居間には私とカルヴォルン\nさんだけが残った。');","KWA();","EEN('label10');"] ]]
function story_1100050023()
	setupResource(a)
	startScript(b)
end
story_1100050023()
