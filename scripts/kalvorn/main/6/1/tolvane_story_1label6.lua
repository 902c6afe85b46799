local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_05ba_up.png","chara/qk_05_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('軍議には、俺も呼ばれなかった。あの四人だ\nけで決めたいことなんだろうね。');","KWA();","NAM('榊');","MES('城にいた頃も、大事な話ほど、カルヴォルン\n殿は軍師の俺を外していたよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんは、何が決まるか知ってるんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(聞かなくても、本当はわかってる)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(帰りの車の中で、カルヴォルンさんはひと\n言も話さなかった)');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
