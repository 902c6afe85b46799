local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重い足音が近づいてきて、カルヴォルンさん\nが私の前に立った。');","KWA();","EEN('label17');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
