local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('お待たせ。はい、これ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('これは……年賀状ですか？');","KWA();","NAM('オルラヴィン');","MES('この時代では、新年の挨拶を葉書で贈るんだ\nろう？\u3000僕も、君に書いてみたかったんだ。');","KWA();","NAM('$OWNER');","NAR('差し出された葉書には、墨の跡も新しい文字\nが並んでいた。');","KWA();","FOU('0','0','0');","EEN('label15');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
