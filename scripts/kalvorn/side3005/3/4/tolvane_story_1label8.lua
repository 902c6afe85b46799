local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('カルヴォルンさんが、ふいにこちらへ身を乗\nり出した。');","KWA();","NAM('カルヴォルン');","MES('よう作った。褒美をやらねばなるまい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('褒美、ですか？\u3000そんな、いりませんよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(どうして、そんなに顔を寄せて……)');","KWA();","EEN('label9');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
