local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s029_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次の瞬間、セスマイアさんは手すりを越え、\n夜の庭へひらりと飛び降りた。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
