local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('下のフロアの喧騒が、ふいに遠のいた気がし\nた。');","KWA();","EEN('label12');"] ]]
function story_1100050025()
	setupResource(a)
	startScript(b)
end
story_1100050025()
