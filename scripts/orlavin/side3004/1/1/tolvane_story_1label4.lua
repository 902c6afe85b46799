local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('それに、こうして街を歩くのは久しぶりで、\n少し浮かれているのかも。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。実は私も、です。');","KWA();","NAM('オルラヴィン');","MES('本当かい？\u3000僕だけじゃなかったんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(誘ってよかった。……言い出すの、ずいぶ\nん迷ったけど)');","KWA();","EEN('label5');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
