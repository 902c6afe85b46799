local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s002_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('重たい扉が開かれると、まばゆい光と人々の\nざわめきがあふれ出した。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
