local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('(あれ？\u3000今日は、服の感じがいつもとまる\nで違う)');","KWA();","NAM('$OWNER');","NAR('普段の落ち着いた装いではなく、目の覚める\nような華やかな色の服を着ている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(なんだか、雑誌の表紙から抜け出してきた\nみたい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お、おはようございます。');","KWA();","NAM('ゼンブロート');","MES('挨拶はいいわ。あなたに仕事よ。');","KWA();","EEN('label4');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
