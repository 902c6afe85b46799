local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('どうぞ、お入りください。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お邪魔します。……また、難しそうな本です\nね。');","KWA();","NAM('タムリゼル');","MES('この町の古い記録です。図書館で借りてまい\nりました。');","KWA();","NAM('$OWNER');","NAR('机の上には、付箋だらけの本が積み上がって\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(これは、さりげなく聞き出すチャンスかも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あの、タムリゼルさん。ちょっと聞いてもい\nいですか？');","KWA();","EEN('label3');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
