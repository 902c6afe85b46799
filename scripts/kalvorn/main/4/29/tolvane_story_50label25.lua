local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_01_e2_3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(答えなんて、とっくに決まってた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あの嵐の夜から、きっと、ずっと)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。');","KWA();","NAM('カルヴォルン');","MES('……よい返事だ。');","KWA();","NAM('カルヴォルン');","MES('ならば、もう二度と離さぬ。');","KWA();","CSK('51');","EEN('NULL');"] ]]
function story_1100040029()
	setupResource(a)
	startScript(b)
end
story_1100040029()
