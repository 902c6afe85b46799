local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_lg_m.png","chara/qk_03_f1_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('遅くなって、ごめん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさん……その服……)');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、見たことのない真新し\nい着物に身を包んでいた。');","KWA();","EEN('label7');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
