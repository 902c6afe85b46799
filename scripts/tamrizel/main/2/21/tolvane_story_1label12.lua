local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('君から城の夢の話を聞いた時、もしやと思っ\nたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、あの嵐の夜の言い伝えも……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんは、最初から知っていたんですか？');","KWA();","NAM('$OWNER');","NAR('榊さんは、少し困ったように笑った。');","KWA();","EEN('label13');"] ]]
function story_1100020021()
	setupResource(a)
	startScript(b)
end
story_1100020021()
