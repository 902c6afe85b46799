local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t2.jpg","chara/qk_04c_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('重箱が、すっかり軽くなりました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('みんな、きれいに食べてくれましたね。');","KWA();","NAM('$OWNER');","NAR('空の重箱を抱え直して、あの人は満足そうに\nうなずいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさん、さっきから、ずっと嬉しそ\nうですね。');","KWA();","NAM('タムリゼル');","MES('‥‥。');","KWA();","EEN('label15');"] ]]
function story_3300700030003()
	setupResource(a)
	startScript(b)
end
story_3300700030003()
