local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オ、オルラヴィンさん……！？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そうだ、ゆうべはあのまま、一緒に眠って\nしまったんだ)');","KWA();","NAM('オルラヴィン');","MES('ふふ。朝一番に君の寝顔が見られるなんて、\n贅沢だな。');","KWA();","NAM('$OWNER');","NAR('慌てて顔を隠すと、くすくす笑う声がした。');","KWA();","EEN('label7');"] ]]
function story_1100050001()
	setupResource(a)
	startScript(b)
end
story_1100050001()
