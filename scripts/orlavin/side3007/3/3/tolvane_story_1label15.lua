local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('次々に串へ手が伸びて、重箱はみるみる空い\nていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった。みんな、おいしそうに食べてく\nれてる)');","KWA();","EEN('label16');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
