local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t5.jpg","chara/qk_01ea_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(それだけ、なんて言うけど……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、カルヴォルンさん、さっき「許せ」っ\nて……。');","KWA();","NAM('カルヴォルン');","MES('聞き違いであろう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(絶対、聞き違いなんかじゃない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。そういうことにしておきます。');","KWA();","NAM('$OWNER');","NAR('私が小さく笑うと、カルヴォルンさんはふい\nと顔を背けた。');","KWA();","NAM('カルヴォルン');","MES('皆、今宵はもう休め。宴の続きは、また改め\nてだ。');","KWA();","EEN('label11');"] ]]
function story_1100050005()
	setupResource(a)
	startScript(b)
end
story_1100050005()
