local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('主と娘の穏やかな休日は、まだ始まったばか\nりである。');","KWA();","NAM('$OWNER');","NAR('わしはもうしばらく、この木陰で二人を見守\nるとしよう。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300300010002()
	setupResource(a)
	startScript(b)
end
story_3300300010002()
