local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('君の料理は、温かい味がするね。毎日でも食\nべたいくらいだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんな……普通の家庭料理ですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(また仕事の毎日が始まる。この家のにぎや\nかさが、なんだか名残惜しいな)');","KWA();","EEN('NULL');"] ]]
function story_1100020006()
	setupResource(a)
	startScript(b)
end
story_1100020006()
