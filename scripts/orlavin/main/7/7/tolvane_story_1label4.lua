local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('その時、廊下の床がきしむ音がした。');","KWA();","NAM('$OWNER');","NAR('金具の触れ合うような、聞き慣れない音も混\nじっている。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100070007()
	setupResource(a)
	startScript(b)
end
story_1100070007()
