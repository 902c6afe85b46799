local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('……できた。そっちはどうだい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう少しです。……はい、書けました。');","KWA();","NAM('オルラヴィン');","MES('それなら、見せ合う前に、もう一枚だけ書い\nてもいいかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう一枚、ですか？');","KWA();","NAM('オルラヴィン');","MES('うん。君に渡したいものがあるんだ。');","KWA();","NAM('$OWNER');","NAR('背中越しに、さらさらと筆の動く音が聞こえ\nてくる。');","KWA();","EEN('label12');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
