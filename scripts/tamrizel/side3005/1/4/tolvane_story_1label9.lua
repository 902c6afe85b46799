local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('部屋の扉を閉めて、ようやく息をつく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(着替えて、みんなが寝静まったら、台所で\n試しに作ってみよう)');","KWA();","EEN('NULL');"] ]]
function story_3300500010004()
	setupResource(a)
	startScript(b)
end
story_3300500010004()
