local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s120_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('次に出かけるときは、君の許しをもらうよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。それなら、いいです。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、子どものように素直に\nうなずいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当にわかってくれたのかな……)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020023()
	setupResource(a)
	startScript(b)
end
story_1100020023()
