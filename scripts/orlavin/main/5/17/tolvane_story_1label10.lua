local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s061_t4.jpg","chara/qk_03ba_sup.png","chara/qk_03_f20_sup.png"],"sounds":["sound/qk_03_05_02.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('写真を撮ったのはね、今夜の君を、ずっと覚\nえておきたかったからだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ずっと、って……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさん、何を隠してるんですか。');","KWA();","NAM('$OWNER');","NAR('問い返しても、あの人は黙ったままだ。');","KWA();","NAM('$OWNER');","NAR('ただ、私を抱く腕に、わずかに力がこもる。');","KWA();","NAM('$OWNER');","NAR('波の音だけが、二人を包んでいた。');","KWA();","STO('0');","EEN('label11');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
