local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おはよう、$FIRSTNAME。朝ごはんなら、タムリ\nゼルが作ってくれたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、タムリゼルさんが？');","KWA();","NAM('$OWNER');","NAR('卓袱台には、少し不格好なおにぎりと、湯気\nの立つお椀が並んでいた。');","KWA();","EEN('NULL');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
