local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg","chara/qk_01c_sup.png","chara/qk_01_f1_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('先のことなど、俺が決める。お前が気に病む\nことではない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('カルヴォルンさんが、決めるんですか？');","KWA();","NAM('カルヴォルン');","MES('当然だ。俺は一軍の将だぞ。');","KWA();","NAM('$OWNER');","NAR('あまりに堂々と言い切るので、思わず笑みが\nこぼれた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふ……なんだか、本当にそうなりそうな気\nがしてきました。');","KWA();","EEN('label3');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
