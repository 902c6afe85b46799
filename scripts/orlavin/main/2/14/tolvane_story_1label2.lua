local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t5.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('オルラヴィン');","MES('……それきり、あの人とは長いこと会えずに\nいた。');","KWA();","NAM('オルラヴィン');","MES('次に顔を合わせたのは、何年もたってからの\n戦場でのことだったからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(戦場で……再会したんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(オルラヴィンさんたちは、本当に戦の世を\n生きてきたんだな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつも優しく笑っているけど、きっとつら\nいことも……)');","KWA();","EEN('label3');"] ]]
function story_1100020014()
	setupResource(a)
	startScript(b)
end
story_1100020014()
