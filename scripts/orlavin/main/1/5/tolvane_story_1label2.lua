local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s004_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そうなのかい？\u3000君ほど愛らしい人なら、姫\n君と言われても驚かないけど。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(だめだ、口で説明するだけじゃ、伝わりそ\nうにない……)');","KWA();","NAM('$OWNER');","NAR('もう一時間近く話しているのに、話はちっと\nも前に進んでいなかった。');","KWA();","NAM('$OWNER');","NAR('何か、目で見てわかるものがあればいいんだ\nけど……。');","KWA();","EEN('label3');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
