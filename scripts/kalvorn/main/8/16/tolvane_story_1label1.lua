local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct69.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('果てのない暗がりの中を、私は手探りで進ん\nでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさん……どこ……？)');","KWA();","NAM('$OWNER');","NAR('遠くで、小さな光が揺れている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あっちだ……！');","KWA();","NAM('$OWNER');","NAR('私は短刀を胸に押し当てて、光のほうへ駆け\n出した。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(待って。今度こそ、置いていかないで)');","KWA();","EEN('label2');"] ]]
function story_1100080016()
	setupResource(a)
	startScript(b)
end
story_1100080016()
