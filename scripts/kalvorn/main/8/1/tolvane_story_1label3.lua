local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct03.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('――嵐の夜。降りしきる雨に、街灯の光さえ\nにじんでいた。');","KWA();","NAM('$OWNER');","NAR('私はオルラヴィンさんとタムリゼルさんに挟\nまれて、人けのない通りを走った。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(このまま走っても、きっと間に合わない)');","KWA();","EEN('label4');"] ]]
function story_1100080001()
	setupResource(a)
	startScript(b)
end
story_1100080001()
