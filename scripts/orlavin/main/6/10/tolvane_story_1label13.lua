local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ea_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕は、帰るよ。');","KWA();","NAM('オルラヴィン');","MES('次の嵐の夜に。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(……やっぱり)');","KWA();","NAM('$OWNER');","NAR('あの人はまっすぐに、私のほうを見た。');","KWA();","NAM('オルラヴィン');","MES('ごめんね、$FIRSTNAMEさん。');","KWA();","NAM('オルラヴィン');","MES('これが、僕の答えだ。');","KWA();","EEN('NULL');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
