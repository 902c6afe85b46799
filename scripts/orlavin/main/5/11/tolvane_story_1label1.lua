local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなの視線が、いっせいにオルラヴィンさ\nんに集まった。');","KWA();","NAM('$OWNER');","NAR('私は思わず、息を詰めた。');","KWA();","EEN('label2');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
