local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そっと目を閉じると、唇にやわらかな温もり\nが触れた。');","KWA();","NAM('$OWNER');","NAR('ほんのりと甘い、マシュマロの味がした。');","KWA();","FOU('0','0','0');","EEN('label18');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
