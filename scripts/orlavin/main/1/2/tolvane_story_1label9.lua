local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕らには、帰らなければならない城がある。\n仕えるべき主君もいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('帰る場所……皆さんのお城、ですよね。');","KWA();","NAM('オルラヴィン');","MES('そう。帰り道がわかったら、すぐにでもここ\nを発つよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('でも、帰り道なんてわかるんですか？');","KWA();","NAM('オルラヴィン');","MES('それを探すために、君の力を借りたいんだ。');","KWA();","EEN('label10');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
