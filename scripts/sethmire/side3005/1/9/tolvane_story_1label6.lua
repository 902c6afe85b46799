local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('言われたとおり、私は背を向けて、流しの洗\nい物を始めた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を作ってるんだろう)');","KWA();","NAM('$OWNER');","NAR('背中の向こうで、ときどき「よし」とか「違\nう」とか、小さな声がする。');","KWA();","EEN('label7');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
