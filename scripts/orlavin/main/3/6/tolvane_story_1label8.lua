local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('日差しの明るい住宅街を、オルラヴィンさん\nと並んで五分ほど歩いて――、');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
