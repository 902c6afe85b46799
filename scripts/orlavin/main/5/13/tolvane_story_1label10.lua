local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s006_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('一足先に図書館を出て、私は一人で家までの\n道を歩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん、最近ずっと元気がない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの夜から、ときどき遠い目をしてる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今度は私が、話を聞く番なのに)');","KWA();","FOU('0','0','0');","EEN('label11');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
