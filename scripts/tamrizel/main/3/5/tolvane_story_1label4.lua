local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_d_guard_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('あっ、それ、きっと時代劇の撮影です！');","KWA();","NAM('警察官');","MES('撮影？\u3000こんな夜中に、届け出もなしにです\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(しまった、かえって話が大きくなっちゃっ\nた)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('よ、夜の場面を撮っていたのかも……。');","KWA();","NAM('警察官');","MES('どこの撮影所の方です？\u3000詳しく聞かせても\nらいましょうか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、私も詳しくは……。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
