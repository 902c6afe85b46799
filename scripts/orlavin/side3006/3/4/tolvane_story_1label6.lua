local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t2.jpg","chara/qk_03c_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME。');","KWA();","NAM('$OWNER');","NAR('名前を呼ばれて、私はあの人を見上げた。');","KWA();","NAM('$OWNER');","NAR('その顔が、ほんのり赤く染まっている。');","KWA();","NAM('オルラヴィン');","MES('好きだよ。');","KWA();","NAM('オルラヴィン');","MES('初めて会った嵐の夜から、ずっと。');","KWA();","NAM('オルラヴィン');","MES('これからは毎日、君にお返しをさせてほしい\nんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……私も、オルラヴィンさんのことが好\nきです。');","KWA();","EEN('label7');"] ]]
function story_3300600030004()
	setupResource(a)
	startScript(b)
end
story_3300600030004()
