local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('(どこにも行かない、か。その言葉を、ずっ\nと覚えておこう)');","KWA();","NAM('$OWNER');","NAR('$FIRSTNAMEのまぶたが、またとろりと下りてい\nく。小さな手が、僕の袖をそっとつかんだ。');","KWA();","EEN('label26');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
