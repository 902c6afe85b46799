local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g18_s012_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('ぶつかってきたのは向こうなのに、二人は謝\nりもせずに立ち去ろうとする。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……ちょっと、感じ悪い)');","KWA();","NAM('$OWNER');","NAR('その背中に向かって、カルヴォルンさんが低\nい声を放った。');","KWA();","EEN('label12');"] ]]
function story_3300600010006()
	setupResource(a)
	startScript(b)
end
story_3300600010006()
