local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('一行目には、眠りに落ちる前の私が、こう書\nいていた。');","KWA();","EEN('NULL');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
