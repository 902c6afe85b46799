local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('月明かりの中で、振り上げられた刃がきらり\nと光った。');","KWA();","EEN('label2');"] ]]
function story_1100060004()
	setupResource(a)
	startScript(b)
end
story_1100060004()
