local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('二人を見送って十分ほどで、タムリゼルさん\nと榊さんが血相を変えて戻ってきた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(庭の馬がいない……。カルヴォルンさんと\nオルラヴィンさんも、部屋にいないなんて)');","KWA();","EEN('label4');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
