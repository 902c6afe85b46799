local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('居間にも、セスマイアさんの部屋にも、その\n姿はなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(靴はあるのに、どこへ行ったの？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……もしかして)');","KWA();","NAM('$OWNER');","NAR('私は、前にも一度同じことがあったのを思い\n出して、庭へ走った。');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060005()
	setupResource(a)
	startScript(b)
end
story_1100060005()
