local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('祖父の書斎の本棚の片隅に、今も祖母の帳面\nが何冊か並んでいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('たしか、この辺りに……あった、これです。');","KWA();","EEN('label3');"] ]]
function story_3300700010004()
	setupResource(a)
	startScript(b)
end
story_3300700010004()
