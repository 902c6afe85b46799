local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_sup.png","chara/qk_02_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('楽しそうに笑いながら、セスマイアさんは人\n波の中を大またで歩いていく。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(にぎやかなお花見も楽しいけど……いつか\nは、二人きりで静かに桜を見てみたいな)');","KWA();","NAM('$OWNER');","NAR('そんな願いを胸の奥にしまって、私はその背\n中にそっと頬を寄せた。');","KWA();","EEN('label13');"] ]]
function story_3300700020004()
	setupResource(a)
	startScript(b)
end
story_3300700020004()
