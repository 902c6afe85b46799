local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s032_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('そうですね。じゃあ、私も……きゃっ！');","KWA();","NAM('$OWNER');","NAR('根っこに腰かけていた私の手を、セスマイア\nさんがぐいっと引っぱり上げた。');","KWA();","NAM('セスマイア');","MES('おっと、勢いつけすぎた。けがはねえか？');","KWA();","EEN('label10');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
