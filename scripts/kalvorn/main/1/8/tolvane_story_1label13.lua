local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('答えの代わりに、カルヴォルンさんは小さく\n鼻を鳴らしただけだった。');","KWA();","NAM('$OWNER');","NAR('その横顔が少しだけ寂しそうに見えて、私は\n声をかけそびれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……私、この人たちのこと、まだ何も知ら\nないんだな)');","KWA();","EEN('NULL');"] ]]
function story_1100010008()
	setupResource(a)
	startScript(b)
end
story_1100010008()
