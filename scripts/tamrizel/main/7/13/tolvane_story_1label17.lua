local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s023_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_1100070013()
	setupResource(a)
	startScript(b)
end
story_1100070013()
