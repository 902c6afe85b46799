local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(一人で暮らしていた私のまわりに、今はこ\nんなにたくさんの人がいる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来年の春も、その次の春も、みんなと一緒\nにいられますように)');","KWA();","NAM('$OWNER');","NAR('風に散る花びらの中で、私はそっと願いをか\nけた。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
