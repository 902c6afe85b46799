local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_sup.png","chara/qk_03_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、運命を信じてるんですか？');","KWA();","NAM('オルラヴィン');","MES('信じているよ。そうでなきゃ、四百年も離れ\nた君に会えるはずがない。');","KWA();","NAM('オルラヴィン');","MES('僕は、君に会うためにここへ来たんだと思っ\nてる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなふうに言われたら、何て返せばいい\nの)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
