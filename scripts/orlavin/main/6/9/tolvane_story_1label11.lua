local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あなたがそばにいる限り、あの男は迷い続け\nるのです。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんの言葉が、胸に突き刺さる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私が、いるから……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私が、あの人を縛ってる……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(私がいなければ、あの人は迷わずに帰れる\nの……？)');","KWA();","EEN('label12');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
