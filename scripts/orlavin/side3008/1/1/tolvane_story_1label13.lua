local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('しばらくして、筆を置く小さな音がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を書いたんだろう)');","KWA();","EEN('label14');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
