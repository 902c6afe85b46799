local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_lg_m.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('その前に、ひとつ頼みたいことがあるの。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、何でしょう。');","KWA();","NAM('ゼンブロート');","MES('看板雑誌の撮影が、今日の午後に繰り上がっ\nたそうよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('撮影って、オルラヴィンさんの……？');","KWA();","NAM('ゼンブロート');","MES('ええ。前回の立ち会いの評判がよくて、また\nあなたに来てほしいんですって。');","KWA();","EEN('label10');"] ]]
function story_1100060012()
	setupResource(a)
	startScript(b)
end
story_1100060012()
