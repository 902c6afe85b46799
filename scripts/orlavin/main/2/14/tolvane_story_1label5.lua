local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君の机の上、さっきから紙の束が広げっぱな\nしだね。');","KWA();","NAM('オルラヴィン');","MES('もしかして、まだ仕事が残っているのかい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、はい。明日の朝までに、原稿を仕上げな\nきゃいけないんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長に、今度こそ遅れるなって言われてい\nて……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、まだ半分も書けていないんです。');","KWA();","EEN('label6');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
