local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('‥‥。');","KWA();","NAM('$OWNER');","NAR('ふと見ると、タムリゼルさんだけが、少し離\nれた桜の根元に腰を下ろしていた。');","KWA();","NAM('$OWNER');","NAR('騒ぎの輪を眺めながら、紙コップのお茶に口\nもつけずにいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(にぎやかなのは、やっぱり苦手なのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それとも、一人で考えごと……？)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(隣、空いてるよね)');","KWA();","EEN('label21');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
