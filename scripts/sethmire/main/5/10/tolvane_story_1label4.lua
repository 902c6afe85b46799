local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('この編集部に来て、歴史が好きになったんで\nす。');","KWA();","NAM('ゼンブロート');","MES('……。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('昔の人のことを調べていると、その人たちが\nすぐそばにいるような気がして。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ここで、私にしか書けない記事を書いてみた\nいんです。');","KWA();","EEN('label5');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
