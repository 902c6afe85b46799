local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('二人のやり取りに、思わず笑ってしまう。');","KWA();","NAM('オルラヴィン');","MES('ほら、座って。君の分は、いちばん大きなお\n皿にしたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いただきます。……あ、おいしい。');","KWA();","NAM('オルラヴィン');","MES('かける汁は蓮司に教わったんだ。蜂蜜も、ほ\nんのひとさじ。');","KWA();","EEN('label12');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
