local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s013_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('駅前のバーのカウンターで、私は三杯目のグ\nラスを空けた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誤解なのに……。話も聞いてもらえないなん\nて、ひどい。');","KWA();","EEN('label2');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
