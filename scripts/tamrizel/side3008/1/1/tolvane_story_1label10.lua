local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('しばらくして、文机の脇には、書き損じの半\n紙が何枚も重なっていた。');","KWA();","EEN('label11');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
