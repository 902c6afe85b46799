local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('肩を落として自分の編集部に戻ると、私の机\nの前で編集長が腕を組んでいた。');","KWA();","EEN('label10');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
