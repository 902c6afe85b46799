local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_01ba_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何を呆けておる、$FIRSTNAME。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさん。皆さん、あなたに会いに\n来たんですか？');","KWA();","NAM('カルヴォルン');","MES('そうだ。名もなき男の宴に、今宵これだけの\n者が集うた。それだけで、噂になる。');","KWA();","NAM('カルヴォルン');","MES('噂は、やがて名となる。名は、人を呼ぶ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人は、本当にこの時代で天下を取るつ\nもりなんだ)');","KWA();","NAM('カルヴォルン');","MES('我らには城も兵もない。ならば、人を集める\nまでのこと。');","KWA();","NAM('カルヴォルン');","MES('戦は、刀を交える前に始まっておるのだ。');","KWA();","EEN('label3');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
