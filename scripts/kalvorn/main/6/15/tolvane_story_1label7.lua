local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(みんな、もう寝てるよね)');","KWA();","NAM('$OWNER');","NAR('玄関の明かりをつけると、奥の居間から、か\nすかに人の気配がした。');","KWA();","FOU('0','0','0');","EEN('label8');"] ]]
function story_1100060015()
	setupResource(a)
	startScript(b)
end
story_1100060015()
