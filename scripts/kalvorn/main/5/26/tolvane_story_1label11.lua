local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('「カルヴォルン！」');","KWA();","EEN('NULL');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()
