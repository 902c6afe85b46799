local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('外では、朝の日差しが、家をまぶしく照らし\nている。');","KWA();","NAM('$OWNER');","NAR('甘い卵焼きの匂いにつられて、$FIRSTNAMEが階\n段を駆け下りてくるまで、あと少し。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
