local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('その夜。私の家の庭で、ささやかな祝いの宴\nが開かれることになった。');","KWA();","NAM('$OWNER');","NAR('縁側には、榊さんが差し入れてくれたお寿司\nの桶が、いくつも並んでいる。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040030()
	setupResource(a)
	startScript(b)
end
story_1100040030()
