local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t10.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('玄関を出たとたん、叩きつけるような雨が全\n身を打った。');","KWA();","NAM('$OWNER');","NAR('通りの先に、人影はもう見えない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(城跡のほうへ行ったはず)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん……！');","KWA();","NAM('$OWNER');","NAR('傘も持たずに、私は嵐の中を走り出した。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100080009()
	setupResource(a)
	startScript(b)
end
story_1100080009()
