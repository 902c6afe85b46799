local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s056_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(何を書こうかな。今年の目標がいいかも)');","KWA();","NAM('$OWNER');","NAR('小さな座卓に半紙を二枚置いて、私たちは隣\nり合って座った。');","KWA();","EEN('label10');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
