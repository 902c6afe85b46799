local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g31_s006_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('榊');","MES('そうだ、$LASTNAMEさん。四人のうち何人か、\nうちで預かろうか？');","KWA();","NAM('榊');","MES('狭い部屋だけど、二人くらいならなんとか寝\nられるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな、榊さんにそこまでご迷惑は……。');","KWA();","NAM('榊');","MES('迷惑じゃないよ。一度会ってみたいしね。');","KWA();","NAM('$OWNER');","NAR('重ねて言ってくれる榊さんに、私はしばらく\n言葉が出なかった。');","KWA();","EEN('label12');"] ]]
function story_1100020010()
	setupResource(a)
	startScript(b)
end
story_1100020010()
