local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s001_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('どれくらいそうしていたのか、わからない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……い、今の……。');","KWA();","EEN('label11');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
