local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('見つかっちまったか。この木、いいだろ。登\nると町じゅうが見渡せるんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('戻りましょう。みんな待ってますよ。');","KWA();","NAM('セスマイア');","MES('わかってるよ。わかってるけどさ……。');","KWA();","NAM('セスマイア');","MES('この髪は、元服のときから伸ばしてきた。そ\nう簡単に切れるかよ。');","KWA();","EEN('label9');"] ]]
function story_1100030007()
	setupResource(a)
	startScript(b)
end
story_1100030007()
