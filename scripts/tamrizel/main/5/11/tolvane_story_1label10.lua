local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('はっと我に返ると、社長が困ったように便箋\nを畳み直していた。');","KWA();","EEN('label11');"] ]]
function story_1100050011()
	setupResource(a)
	startScript(b)
end
story_1100050011()
