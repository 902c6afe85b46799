local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(歌が、止んだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この上に、カルヴォルンさんがいる)');","KWA();","NAM('$OWNER');","NAR('軋む階段を、私は一段ずつ、踏みしめるよう\nに上っていった。');","KWA();","EEN('NULL');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
