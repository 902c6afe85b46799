local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('「一個だけ」「乾杯が先」――言い合いは、\nまだ続いている。');","KWA();","EEN('label7');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
