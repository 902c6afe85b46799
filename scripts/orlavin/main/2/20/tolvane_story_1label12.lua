local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s021_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('二人の声が遠ざかっていくのを、私は路地の\n奥で息をひそめて聞いていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった……。気づかれなかったみたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それにしても、まだ膝が笑ってる)');","KWA();","EEN('label13');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
