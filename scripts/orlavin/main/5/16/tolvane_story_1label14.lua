local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、いきなり……！');","KWA();","NAM('$OWNER');","NAR('砂に足を取られて、なかなか前へ進めない。');","KWA();","NAM('$OWNER');","NAR('夜の浜に、オルラヴィンさんの笑い声だけが\n先へ先へと逃げていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、待ってください！');","KWA();","EEN('NULL');"] ]]
function story_1100050016()
	setupResource(a)
	startScript(b)
end
story_1100050016()
