local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('声をかけそびれて立ち尽くしていると、縁側\nのほうから、小さく手を振って呼ばれた。');","KWA();","EEN('label9');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
