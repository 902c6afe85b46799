local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s015_t1.jpg","chara/qk_01c_up.png","chara/qk_01_f9_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('あの桜色の瓶であろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ど、どうしてわかったんですか？');","KWA();","NAM('カルヴォルン');","MES('花を見ていたときと、同じ目をしておった。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんが棚から取ったのは、桜の\n花びらが描かれたソーダの瓶。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('季節限定なんです。毎年、つい買いたくなっ\nてしまって。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私の好きなものまで、ちゃんと見てくれて\nたんだ)');","KWA();","EEN('label7');"] ]]
function story_3300700010006()
	setupResource(a)
	startScript(b)
end
story_3300700010006()
