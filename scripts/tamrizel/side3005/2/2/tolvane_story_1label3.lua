local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('おいおい！\u3000歯が欠けるかと思ったぜ。冷凍\n庫に入れっぱなしだったろ、これ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ……。');","KWA();","NAM('セスマイア');","MES('見ろよ、カチコチだ。カルヴォルンの兜より\n硬えぞ。');","KWA();","NAM('$OWNER');","NAR('セスマイアさんが、チョコで流しの縁をこん\nこんと叩いてみせる。');","KWA();","NAM('$OWNER');","NAR('騒ぎを聞きつけて、居間からみんなが集まっ\nてきた。');","KWA();","EEN('label4');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
