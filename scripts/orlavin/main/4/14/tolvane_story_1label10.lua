local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct161.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('オルラヴィン');","MES('でもね、仕事に行き詰まったら、少し手を止\nめてごらん。');","KWA();","NAM('オルラヴィン');","MES('空を見上げて深呼吸するだけで、見えてくる\nものもあるから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……オルラヴィンさん)');","KWA();","EEN('NULL');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
