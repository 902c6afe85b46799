local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('その話はあとです。あなたは、カイシャへ行\nかねばならないのでしょう。');","KWA();","NAM('タムリゼル');","MES('ならば、お行きなさい。務めを怠る者は、ど\nこの世でも信を失います。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('えっ……行ってもいいんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('さっきは、どこへでもついてきてもらうって\n言ってたのに。');","KWA();","EEN('label10');"] ]]
function story_1100010009()
	setupResource(a)
	startScript(b)
end
story_1100010009()
