local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二階の部屋へ駆け上がりながら、私はどの服\nを着ていこうか考えていた。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_3300700010003()
	setupResource(a)
	startScript(b)
end
story_3300700010003()
