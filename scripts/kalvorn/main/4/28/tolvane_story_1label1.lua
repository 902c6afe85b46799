local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s002_t1.jpg","chara/qk_01ga_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('何だ、その顔は。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが謝るなんて、珍しいなと\n思って。');","KWA();","NAM('$OWNER');","NAR('思わずそう言うと、カルヴォルンさんはばつ\nが悪そうに目をそらした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どうして、助けに来てくれたんですか？');","KWA();","EEN('label2');"] ]]
function story_1100040028()
	setupResource(a)
	startScript(b)
end
story_1100040028()
