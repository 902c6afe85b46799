local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t6.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$OWNER');","NAR('夜更けの居間に、もう人の姿はなかった。み\nんな部屋に引き上げたらしい。');","KWA();","NAM('$OWNER');","NAR('私は二人分のコーヒーを淹れて、印刷したば\nかりの原稿を卓袱台に置いた。');","KWA();","NAM('$OWNER');","NAR('苦いと文句を言いながら、カルヴォルンさん\nはこの黒い飲み物をいたく気に入っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どうぞ。熱いので、気をつけてくださいね。');","KWA();","EEN('label4');"] ]]
function story_1100040002()
	setupResource(a)
	startScript(b)
end
story_1100040002()
