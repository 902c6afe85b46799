local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('膝の上で握った手に、じわりと汗がにじむ。\n一秒が、ひどく長い。');","KWA();","EEN('label6');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
