local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('みんなの視線が集まるなか、カルヴォルンさ\nんはゆっくりと腕を組んだ。');","KWA();","EEN('label6');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
