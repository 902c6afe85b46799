local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g05_s015_t1.jpg","chara/qk_02c_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$OWNER');","NAR('周りを見回すと、どのシートにもたくさんの\n人が座っていて、本当に陣地みたいだった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(それなら、この旗もあながち大げさじゃな\nいのかも)');","KWA();","NAM('セスマイア');","MES('あ、そうだ。もう一人、呼ばなきゃいけねえ\nやつがいた。');","KWA();","EEN('label6');"] ]]
function story_3300700010005()
	setupResource(a)
	startScript(b)
end
story_3300700010005()
