local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03ca_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('本当に？');","KWA();","NAM('オルラヴィン');","MES('ねえ、$FIRSTNAMEさん。今日は仕事を休んで、\n僕のそばにいてくれないかな。');","KWA();","NAM('オルラヴィン');","MES('一日だけでいい。君を独り占めしたいんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなこと言われたら……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、企画の期限は明日なのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(今日休んだら、もう間に合わない)');","KWA();","EEN('label8');"] ]]
function story_1100050002()
	setupResource(a)
	startScript(b)
end
story_1100050002()
