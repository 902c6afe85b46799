local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g04_s004_t3.jpg","chara/qk_04bc_up.png","chara/qk_04_f4c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('$LASTNAME殿。雨の匂いがいたします。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え？\u3000雨、ですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(窓の外は、まだ晴れてるのに)');","KWA();","NAM('タムリゼル');","MES('城にいた頃も、雨の前には、決まってこの匂\nいがしました。');","KWA();","NAM('タムリゼル');","MES('傘は、お持ちですか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('折りたたみが、一本だけ……。');","KWA();","FOU('0','0','0');","EEN('label13');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
