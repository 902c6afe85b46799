local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(ん……あれ……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつの間に、寝ちゃってた……？)');","KWA();","NAM('$OWNER');","NAR('目を開けると、部屋は夕焼けの色に染まって\nいた。');","KWA();","EEN('label11');"] ]]
function story_3300600010009()
	setupResource(a)
	startScript(b)
end
story_3300600010009()
