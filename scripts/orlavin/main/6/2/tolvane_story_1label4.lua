local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんは、本当はどうしたいん\nだろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰りたいって、心からそう思ってるのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつもの笑顔の奥で、何を考えてるの)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞きたい。でも、答えを聞くのが怖い)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それでも、あの人の口から聞きたい)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
