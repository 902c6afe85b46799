local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t1.jpg","chara/qk_01e_sup.png","chara/qk_01_f9_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('……甘いな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カ、カルヴォルンさん……！');","KWA();","NAM('カルヴォルン');","MES('来年も、その次も、俺に寄越せ、$FIRSTNAME。\nほかの誰にもやるでないぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……もう。そんなふうに言われたら、断れ\nない)');","KWA();","NAM('$OWNER');","NAR('窓から差し込む冬の日差しが、チョコの並ん\nだ箱の中で、きらりと光った。');","KWA();","NAM('$OWNER');","NAR('――二人のバレンタインは、まだ始まったば\nかりだ。');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300500030004()
	setupResource(a)
	startScript(b)
end
story_3300500030004()
