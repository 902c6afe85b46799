local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('よっ、と。これでよし！');","KWA();","NAM('$OWNER');","NAR('旗竿が地面に突き立てられると、春風を受け\nて、白い旗がばさりとなびいた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ。これなら、みんなも迷わずに来られ\nますね。');","KWA();","NAM('セスマイア');","MES('だろ？\u3000遠くからでも、俺たちの陣だってひ\nと目でわかる。');","KWA();","EEN('label2');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
