local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その時、門の外で、かつかつと蹄の音が響い\nた。');","KWA();","EEN('label4');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
