local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s010_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f1_lg_l.png","chara/qk_05ba_lg_r.png","chara/qk_05_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('説明してくれ。どうやって、編集長を辞めさ\nせたんだ。');","KWA();","NAM('セスマイア');","MES('カルヴォルンが会ってた連中の中に、この会\n社の一番上の人がいてさ。');","KWA();","NAM('セスマイア');","MES('編集部の連中にも聞いて回った。みんな、少\nしずつ話してくれたよ。');","KWA();","NAM('セスマイア');","MES('それを全部、そのお偉いさんに伝えたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことまで……。');","KWA();","EEN('label2');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
