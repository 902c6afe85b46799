local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんだって、私のためを思って動いてくれ\nただけなのに。');","KWA();","NAM('$OWNER');","NAR('同僚たちには、行けなくなったと短い連絡だ\nけを入れておいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……帰ろう。');","KWA();","FOU('0','0','0');","EEN('label3');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
