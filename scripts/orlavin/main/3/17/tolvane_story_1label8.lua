local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","FIN('0','0','0');","NAM('ゼンブロート');","MES('新雑誌も、榊くんに頼めば済むんでしょう。\n私の推薦なんて要らないわね。');","KWA();","NAM('ゼンブロート');","MES('公募の受付は、今日の五時で締め切ったそう\nよ。');","KWA();","NAM('ゼンブロート');","MES('‥‥‥‥残念だったわね。お疲れさま。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('待ってください、編集長！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('誤解なんです……！');","KWA();","EEN('NULL');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
