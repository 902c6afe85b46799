local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('やっぱり私、こういうのは向いてないのかも\nしれません。');","KWA();","NAM('カルヴォルン');","MES('何がだ。');","KWA();","NAM('カルヴォルン');","MES('書き物がか。それとも、負けることがか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……どっちも、です。');","KWA();","NAM('カルヴォルン');","MES('ならば、ちょうどよい。俺も、負けを知らぬ\n将ではない。');","KWA();","EEN('label6');"] ]]
function story_1100030016()
	setupResource(a)
	startScript(b)
end
story_1100030016()
