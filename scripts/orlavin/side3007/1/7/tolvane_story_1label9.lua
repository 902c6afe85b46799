local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_03c_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('……あーん。');","KWA();","NAM('$OWNER');","NAR('口に入れたとたん、柔らかな歯ざわりと、蜂\n蜜の優しい甘さが広がった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おいしい……！\u3000もちもちです！');","KWA();","NAM('オルラヴィン');","MES('本当かい？\u3000よかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('蜂蜜とも、すごく合いますね。');","KWA();","NAM('オルラヴィン');","MES('それなら、タムリゼルにも分けてあげれば、\n怒られずに済むかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんなら、きっと黙って三つくら\nい食べますよ。');","KWA();","NAM('$OWNER');","NAR('二人で顔を見合わせて、くすくす笑い合う。');","KWA();","EEN('label10');"] ]]
function story_3300700010007()
	setupResource(a)
	startScript(b)
end
story_3300700010007()
