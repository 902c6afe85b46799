local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私の手は冷たいので、丸めるのに向いており\nます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('じゃあ、お願いしてもいいですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あ、でも、自分で作らないと意味がないよ\nうな……)');","KWA();","NAM('タムリゼル');","MES('あなたが形を整え、私が仕上げます。それな\nらば、あなたの作ったものです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……はい。');","KWA();","NAM('タムリゼル');","MES('頬に、粉がついておりますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ、どこにですか？');","KWA();","EEN('label5');"] ]]
function story_3300500010008()
	setupResource(a)
	startScript(b)
end
story_3300500010008()
