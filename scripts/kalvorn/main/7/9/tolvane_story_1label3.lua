local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct70.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(行かないで……！)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(お願い、置いていかないで……！)');","KWA();","NAM('$OWNER');","NAR('開いていた扉の隙間が、見る間に細く縮んで\nいく。');","KWA();","NAM('$OWNER');","NAR('伸ばした手の先で、冷たい風がふっと途切れ\nた。');","KWA();","NAM('$OWNER');","NAR('雷の匂いだけが、かすかに残った。');","KWA();","EEN('label4');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
