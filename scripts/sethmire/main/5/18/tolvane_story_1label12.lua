local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(セスマイアさん、どうして黙って……)');","KWA();","NAM('$OWNER');","NAR('部屋の窓の外に、夜のテラスが見えた。');","KWA();","NAM('$OWNER');","NAR('手すりのそばに、ぽつんとひとつ、人影があ\nる。');","KWA();","EEN('label13');"] ]]
function story_1100050018()
	setupResource(a)
	startScript(b)
end
story_1100050018()
