local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_03ca_sup.png","chara/qk_03_f2_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('おっと、危ない。……大丈夫？\u3000どこも痛く\nない？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('だ、大丈夫です……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(結局、また腕の中に戻っちゃった)');","KWA();","NAM('$OWNER');","NAR('あの人の胸の温かさに、不思議なほど心が落\nち着いた。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040020()
	setupResource(a)
	startScript(b)
end
story_1100040020()
