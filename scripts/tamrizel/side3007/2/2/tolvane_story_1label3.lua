local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_d_woman3_lg_r.png","chara/qk_d_man5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('花見客の男');","MES('家主様って、どんな呼び出し方だよ。');","KWA();","NAM('花見客の女');","MES('殿様でも来てるのかしらね。');","KWA();","NAM('$OWNER');","NAR('近くの花見客が、くすくすと笑っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(恥ずかしくて、顔を上げられない……)');","KWA();","EEN('label4');"] ]]
function story_3300700020002()
	setupResource(a)
	startScript(b)
end
story_3300700020002()
