local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s054_t4.jpg","chara/qk_03e_sup.png","chara/qk_03_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('流しの下の、ずっと奥のほうだよ。大きな瓶\nに入っていた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('それ……祖母が漬けた梅酒です。');","KWA();","NAM('オルラヴィン');","MES('君のおばあさまの？\u3000それは、悪いことをし\nてしまったね。');","KWA();","NAM('オルラヴィン');","MES('勝手に持ち出してごめん。今日の僕は、君に\n謝ってばかりだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いいんです。祖母も、誰かに飲んでもらえた\nほうが喜ぶと思います。');","KWA();","EEN('label3');"] ]]
function story_1100010018()
	setupResource(a)
	startScript(b)
end
story_1100010018()
