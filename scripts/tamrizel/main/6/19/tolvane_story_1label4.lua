local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('$LASTNAMEさん。その格好は、何のつもり？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……？');","KWA();","NAM('ゼンブロート');","MES('会社に洋服で来るなんて、非常識にもほどが\nあるわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(編集長も……。ついこの前まで、洋服を着\nていたのに)');","KWA();","NAM('ゼンブロート');","MES('明日からは、きちんとした着物で来なさい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、編集長。私の記事は……ブランドの記\n事は、どうなりましたか？');","KWA();","NAM('ゼンブロート');","MES('ブランド？\u3000何の話かしら。あなたが書いた\nのは、呉服屋の特集でしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そんな……。私が書いた記事まで、変わっ\nてる)');","KWA();","FOU('0','0','0');","EEN('label5');"] ]]
function story_1100060019()
	setupResource(a)
	startScript(b)
end
story_1100060019()
