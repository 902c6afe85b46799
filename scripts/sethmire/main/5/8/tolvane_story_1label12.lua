local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s008_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('そっと戸を開けると、湯気の向こうに、浴衣\n姿の人影がかがみ込んでいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼル、さん……？');","KWA();","EEN('label13');"] ]]
function story_1100050008()
	setupResource(a)
	startScript(b)
end
story_1100050008()
