local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg","chara/qk_03aa_sup.png","chara/qk_03_f2_sup.png"],"sounds":["sound/qk_03_07H_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('君と過ごした毎日は、僕にとって一生分の宝\n物だよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私も……私もです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(涙が、止まらない)');","KWA();","NAM('$OWNER');","NAR('こらえようとしても、頬を伝うものはあとか\nらあふれてきた。');","KWA();","NAM('$OWNER');","NAR('籠手を外したオルラヴィンさんの指が、そっ\nとそれをぬぐってくれる。');","KWA();","STO('0');","EEN('label12');"] ]]
function story_1100070009()
	setupResource(a)
	startScript(b)
end
story_1100070009()
