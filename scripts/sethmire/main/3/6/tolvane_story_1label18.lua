local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_lg_l.png","chara/qk_01_f1_lg_l.png","chara/qk_03e_lg_r.png","chara/qk_03_f10_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('貴様ら、いいかげんにせよ。夜が明けるぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ふふっ……。');","KWA();","NAM('$OWNER');","NAR('思わず笑ってしまった私を見て、みんなもつ\nられたように表情をゆるめた。');","KWA();","NAM('$OWNER');","NAR('帰れないと知らされたばかりの夜なのに、居\n間は不思議なほど明るかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人たちのいない家には、もう戻れない\nかも)');","KWA();","EEN('NULL');"] ]]
function story_1100030006()
	setupResource(a)
	startScript(b)
end
story_1100030006()
