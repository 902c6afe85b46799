local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('でも、皆がおとなしく家にいてくれたのは、\nあの「テレビ」のおかげなんだよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('テレビの、おかげ……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(そういえば、さっきから居間に楽しそうな\n声が響いてる)');","KWA();","EEN('label2');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
