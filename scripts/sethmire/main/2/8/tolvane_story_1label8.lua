local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('息を整えて見回すと、編集長の席はまだ空い\nていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった。昨日のお休みのこと、あとで謝\nりに行こう)');","KWA();","EEN('label9');"] ]]
function story_1100020008()
	setupResource(a)
	startScript(b)
end
story_1100020008()
