local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('推薦なら、取り下げたわ。');","KWA();","NAM('ゼンブロート');","MES('新雑誌の部長から聞いたの。榊くんが、あな\nたのことをよろしくと頼みに来たって。');","KWA();","NAM('ゼンブロート');","MES('先々週、駅前で榊くんとタクシーに乗るとこ\nろも見たわ。ずいぶん親しいのね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('違うんです、あれは……！');","KWA();","FOU('0','0','0');","EEN('label7');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
