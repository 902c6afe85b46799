local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('それから榊さんの話は長く続き、門の外では\nいつの間にか夜が更けていた。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
