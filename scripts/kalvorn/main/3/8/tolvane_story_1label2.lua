local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('座りなさい。');","KWA();","NAM('$OWNER');","NAR('言われるまま、隣の空いている椅子に腰を下\nろす。');","KWA();","NAM('ゼンブロート');","MES('$LASTNAMEさん。あなたのコラム、読んだわ。');","KWA();","NAM('$OWNER');","NAR('編集長は、それを指先でとんと叩いた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、コラムのことだ……)');","KWA();","EEN('label3');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
