local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('人事から聞いたわ。あなた、異動の希望を出\nしていたそうね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……はい。記事を書かせてもらえなくて、\n思いつめてしまって……。');","KWA();","NAM('ゼンブロート');","MES('ファッション誌の編集部が、ちょうど若い人\nを欲しがっているの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ファッション誌……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(入社したときから、ずっと作りたかった雑\n誌だ)');","KWA();","NAM('ゼンブロート');","MES('もともと、そっちが志望だったんでしょう。\n私から推薦してあげてもいいわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('編集長が、私を……？');","KWA();","EEN('label2');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
