local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('背中に刺さるような声を聞きながら、私は編\n集部をあとにした。');","KWA();","FOU('0','0','0');","EEN('label12');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
