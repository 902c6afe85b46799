local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('いや、なんでもねえんだけどさ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('なんでもないのに呼んだんですか？');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん。$FIRSTNAMEちゃんって、呼び\nたくなる名前なんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(酔ってるせいだって、わかってるのに……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんなに嬉しそうに呼ばれたら、顔が熱く\nなってくる)');","KWA();","EEN('label19');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
