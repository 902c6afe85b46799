local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('追いついて隣に並ぶと、タムリゼルさんは小\nさくうなずいて、また歩き出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(口数は少ないのに、優しい人だな)');","KWA();","EEN('label6');"] ]]
function story_3300700030001()
	setupResource(a)
	startScript(b)
end
story_3300700030001()
