local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('城は、あの夜のうちに落ちたそうですね。殿\nも、炎の中に消えたと。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あれは、ただの言い伝えです。本当のことか\nどうかは、まだ……。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんは、雨に打たれる庭をじっと\n見つめている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(慰めにもならないって、わかってる。でも)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('榊さんだって、一人で何もかもは調べきれて\nいないはずです。');","KWA();","EEN('label7');"] ]]
function story_1100030018()
	setupResource(a)
	startScript(b)
end
story_1100030018()
