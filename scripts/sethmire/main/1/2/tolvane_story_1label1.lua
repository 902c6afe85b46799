local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('セスマイアさんの一声で、言い争っていた三\n人がひとまず口を閉じた。');","KWA();","EEN('label2');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
