local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s132_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('私は定期券をかざして、改札を通り抜けた。');","KWA();","EEN('label4');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
