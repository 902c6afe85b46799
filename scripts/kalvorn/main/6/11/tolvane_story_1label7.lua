local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間へ下りると、台所から味噌汁のいい匂い\nがしてきた。');","KWA();","EEN('label8');"] ]]
function story_1100060011()
	setupResource(a)
	startScript(b)
end
story_1100060011()
