local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('そんなもの、私にあっただろうか。考えれば\n考えるほど、頭の中が白くなっていく。');","KWA();","EEN('label8');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
