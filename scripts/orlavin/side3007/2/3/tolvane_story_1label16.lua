local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('あるなら早く言えよ！\u3000ありがとな、\n$FIRSTNAMEちゃん！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('どういたしまして。');","KWA();","NAM('セスマイア');","MES('うめえ！\u3000やっぱり団子は、花見に欠かせね\nえな！');","KWA();","NAM('$OWNER');","NAR('セスマイアさんとカルヴォルンさんは、けろ\nりとした顔で仲良く団子をほおばっている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ふふっ、すっかり元どおり)');","KWA();","EEN('label17');"] ]]
function story_3300700020003()
	setupResource(a)
	startScript(b)
end
story_3300700020003()
