local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('おーいタムリゼル！\u3000宴だぞ、出てこい！');","KWA();","EEN('label5');"] ]]
function story_1100040031()
	setupResource(a)
	startScript(b)
end
story_1100040031()
