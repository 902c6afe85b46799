local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_sup.png","chara/qk_01_f2_sup.png"],"sounds":["sound/qk_01_05_04.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('カルヴォルン');","MES('前祝いの続きも、あの箱の中の続きも、まだ\n済んでおらぬ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……エレベーターの、続き)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(顔が熱い。でも、逃げたくない)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……今夜は、ここにいます。');","KWA();","STO('0');","EEN('label9');"] ]]
function story_1100050026()
	setupResource(a)
	startScript(b)
end
story_1100050026()
