local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('今から作りますから、もう少しだけ待ってい\nてください。');","KWA();","NAM('$OWNER');","NAR('そう言って台所へ向かおうとすると、すぐに\n後ろから呼び止められた。');","KWA();","EEN('label9');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
