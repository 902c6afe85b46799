local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_02ca_up.png","chara/qk_02_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('夜番の最中に寝ちまって、カルヴォルンにど\nやされる夢だ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ。夢の中でも怒られてるなんて、セスマ\nイアさんらしいです。');","KWA();","NAM('セスマイア');","MES('笑うなよ。……なあ、家主さん。');","KWA();","NAM('セスマイア');","MES('向こうに帰ったら、俺、きっと君の夢を見る\nんだろうな。');","KWA();","EEN('label9');"] ]]
function story_1100060017()
	setupResource(a)
	startScript(b)
end
story_1100060017()
