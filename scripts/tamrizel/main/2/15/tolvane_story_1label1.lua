local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s016_t1.jpg","chara/qk_05ba_up.png","chara/qk_05_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('それなら、言い伝えの資料が使えそうだ。');","KWA();","NAM('榊');","MES('古い文献を写したものが、家にまとめて取っ\nてあるんだ。');","KWA();","NAM('$OWNER');","NAR('榊さんは懐かしそうに目を細めて、コーヒー\nをひと口飲んだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当に！？\u3000それなら、タムリゼルさんの\n役に立つかも)');","KWA();","NAM('$OWNER');","NAR('身を乗り出しかけたその時、ふと誰かの視線\nを感じた。');","KWA();","EEN('label2');"] ]]
function story_1100020015()
	setupResource(a)
	startScript(b)
end
story_1100020015()
