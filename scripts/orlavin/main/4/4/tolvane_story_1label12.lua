local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('お弁当の包みを大事に抱えて、私はいつもよ\nり少し早く編集部に着いた。');","KWA();","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
