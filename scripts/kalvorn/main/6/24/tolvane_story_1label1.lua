local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('屋根裏部屋の小さな窓を、雨が激しく叩いて\nいた。');","KWA();","EEN('label2');"] ]]
function story_1100060024()
	setupResource(a)
	startScript(b)
end
story_1100060024()
