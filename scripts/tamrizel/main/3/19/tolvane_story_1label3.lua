local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f8c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('慌てて戸を開けると、部屋に入らない約束を\n守って、タムリゼルさんは敷居の外にいた。');","KWA();","NAM('タムリゼル');","MES('お目覚めですか。なかなか下りてこられぬの\nで、様子を見に参りました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、寝坊しちゃって……って、え？');","KWA();","NAM('$OWNER');","NAR('紺の上着に、すっきりとした白いシャツ。私\nが選んだ、あの服だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、その服……。');","KWA();","NAM('タムリゼル');","MES('蓮司に言われて、着てみたのですが。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(思ってたより、ずっと似合ってる……)');","KWA();","EEN('label4');"] ]]
function story_1100030019()
	setupResource(a)
	startScript(b)
end
story_1100030019()
