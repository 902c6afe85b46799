local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAME。');","KWA();","NAM('オルラヴィン');","MES('本当のことは、あとでこっそり教えてくれる\nかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん！\u3000近いです！');","KWA();","NAM('$OWNER');","NAR('耳元でささやかれて、私は思わず座ったまま\n身を引いた。');","KWA();","EEN('label10');"] ]]
function story_1100040014()
	setupResource(a)
	startScript(b)
end
story_1100040014()
