local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_direct226.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('チンピラ');","MES('おい、こっちだ！\u3000屋敷から出てきたやつが\nいるぞ！');","KWA();","NAM('チンピラ');","MES('金持ちのパーティーの客だ。ふところは、た\nんまりだろうよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(一人じゃない……！)');","KWA();","NAM('$OWNER');","NAR('男の声に呼ばれて、物陰から次々に人影が集\nまってくる。');","KWA();","NAM('$OWNER');","NAR('あっという間に、私たちは囲まれていた。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100060001()
	setupResource(a)
	startScript(b)
end
story_1100060001()
