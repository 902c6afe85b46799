local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('編集部に着くなり、私は編集長の席に呼ばれ\nた。');","KWA();","NAM('$OWNER');","NAR('机の上に、私がこれまでに出した企画書が、\n束になって置かれている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長……あの、これは……？');","KWA();","EEN('NULL');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
