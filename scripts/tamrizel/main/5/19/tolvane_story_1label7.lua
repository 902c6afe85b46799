local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('タムリゼルさんは答えないまま、ゆっくりと\nこちらへ歩いてきた。');","KWA();","NAM('$OWNER');","NAR('板張りの床が、きしりと小さく鳴る。');","KWA();","EEN('label8');"] ]]
function story_1100050019()
	setupResource(a)
	startScript(b)
end
story_1100050019()
