local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s001_t3.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('嬉しいな。$FIRSTNAMEさんが見てくれるなら、\n頑張れるよ。');","KWA();","NAM('オルラヴィン');","MES('話をするだけの番組らしいんだ。何を聞かれ\nるのかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんなら、きっと大丈夫です。');","KWA();","NAM('$OWNER');","NAR('その時、家の前に、一台のタクシーが停まっ\nた。');","KWA();","NAM('オルラヴィン');","MES('あれ、あの車は……。');","KWA();","NAM('オルラヴィン');","MES('夜通しの仕事から、二人が帰ってきたみたい\nだね。');","KWA();","EEN('label3');"] ]]
function story_1100040013()
	setupResource(a)
	startScript(b)
end
story_1100040013()
