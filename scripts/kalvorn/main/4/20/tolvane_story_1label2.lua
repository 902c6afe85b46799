local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('同じ頃、私の家の玄関では、ちょっとした騒\nぎが起きていたらしい。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
