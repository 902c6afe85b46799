local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('午後になると、窓の外の雨は横なぐりになっ\nていた。');","KWA();","NAM('$OWNER');","NAR('編集部のテレビが、台風の上陸が早まったと\n伝えている。');","KWA();","EEN('label2');"] ]]
function story_1100080005()
	setupResource(a)
	startScript(b)
end
story_1100080005()
