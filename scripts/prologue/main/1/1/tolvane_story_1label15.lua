local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('目覚めると、見慣れた寝室の天井があった。');","KWA();","NAM('貴女');","MES('(また、あの夢……。これで何度目だろう)');","KWA();","NAM('$OWNER');","NAR('最後に目が合ったあの人の顔だけが、どうし\nても思い出せない。');","KWA();","FOU('0','0','0');","EEN('label16');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
