local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s005_t1.jpg","chara/qk_04e_sup.png","chara/qk_04_f3_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……失礼。近すぎましたね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、いえ！\u3000教えてもらってたんですから。');","KWA();","NAM('$OWNER');","NAR('離れていく手のぬくもりが、どこか名残惜し\nい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何を考えてるの、私……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('おかげで、ちゃんと書けました。');","KWA();","EEN('label19');"] ]]
function story_3300800010001()
	setupResource(a)
	startScript(b)
end
story_3300800010001()
