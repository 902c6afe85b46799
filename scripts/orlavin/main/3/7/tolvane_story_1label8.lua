local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('周りの視線を背中に感じながら、私は奥の席\nへ歩いていった。');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
