local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関の戸を開けると、台所のほうからいい匂\nいが漂ってきた。');","KWA();","EEN('label9');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
