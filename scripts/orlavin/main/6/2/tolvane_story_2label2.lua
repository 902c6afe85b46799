local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g32_s004_t5.jpg","chara/qk_03ba_up.png","chara/qk_03_f19_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('本当はね、帰りたくなんかないんだ。');","KWA();","NAM('オルラヴィン');","MES('城に戻れば、僕はまたオスプレスの名の中で\n生きていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな言い方、しないでください。');","KWA();","EEN('label3');"] ]]
function story_1100060002()
	setupResource(a)
	startScript(b)
end
story_1100060002()
