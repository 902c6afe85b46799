local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s025_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('翌朝、私は一人で川沿いの道を走った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさんに教わったとおり、腕を大\nきく振って……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(息は、吐くほうを長く。一歩ずつ、前へ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(つらいのは、私だけじゃない。みんな、そ\nれぞれの場所で戦ってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……よし！');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
