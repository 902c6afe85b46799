local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_sup.png","chara/qk_02_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","BLK('0','0','0');","NAM('セスマイア');","MES('うわっ！？\u3000ちょ、$FIRSTNAME、何すんだよ！');","KWA();","NAM('セスマイア');","MES('はははっ、やめろって、くすぐってえ……！');","KWA();","NAM('$OWNER');","NAR('私は、くすぐる手を止めなかった。いつかの\n夜、セスマイアさんがしてくれたように。');","KWA();","EEN('label2');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
