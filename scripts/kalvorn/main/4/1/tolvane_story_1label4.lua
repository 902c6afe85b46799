local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_01e_lg_m.png","chara/qk_01_f10_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('カルヴォルン');","MES('……夜が明けるな。');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは、一晩じゅう、一度も部\n屋を出ていかなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に、最後までそばにいてくれたんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人の言葉がなかったら、私はきっと、\n一行も書けなかった)');","KWA();","NAM('$OWNER');","NAR('ここまで書いた文字を読み返していると、ゆ\nうべの声が耳の奥によみがえってくる。');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100040001()
	setupResource(a)
	startScript(b)
end
story_1100040001()
