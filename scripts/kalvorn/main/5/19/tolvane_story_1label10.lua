local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s129_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('並んで歩く歩道に、二人分の影が長く伸びて\nいく。');","KWA();","EEN('label11');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
