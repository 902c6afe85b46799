local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('否とも応とも言わない沈黙が、湯気の中に重\nく溶けていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんは、死ぬために帰るんです\nか……？');","KWA();","NAM('$OWNER');","NAR('答えは、なかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い。違うって、言って)');","KWA();","EEN('label11');"] ]]
function story_1100060020()
	setupResource(a)
	startScript(b)
end
story_1100060020()
