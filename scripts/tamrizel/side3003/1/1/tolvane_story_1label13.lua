local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('主は少し息を弾ませ、胸に一冊の本を抱えて\nいた。');","KWA();","NAM('$OWNER');","NAR('布張りの表紙は色褪せ、四つの角はどれも丸\nくすり減っている。');","KWA();","EEN('label14');"] ]]
function story_3300300010004()
	setupResource(a)
	startScript(b)
end
story_3300300010004()
