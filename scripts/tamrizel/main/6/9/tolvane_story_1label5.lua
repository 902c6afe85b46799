local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('城の特集は、榊くんに任せるわ。あなたには\n別冊の、ファッションの頁を書いてもらう。');","KWA();","NAM('ゼンブロート');","MES('あなた、もともとはファッション誌を作りた\nくて、この会社に入ったんでしょう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうして、それを……。');","KWA();","NAM('ゼンブロート');","MES('部下の履歴くらい、読んでいるわよ。');","KWA();","EEN('label6');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
