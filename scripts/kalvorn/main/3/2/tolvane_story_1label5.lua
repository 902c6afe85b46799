local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_up.png","chara/qk_01_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('榊');","MES('カルヴォルン殿。私の住まいは手狭ですが、\n皆様をお迎えする支度はございます。');","KWA();","NAM('榊');","MES('これ以上、$LASTNAMEさんにご迷惑をおかけす\nるわけにはまいりません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんの家に……みんなが？)');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんは答えずに、ゆっくりと私\nのほうへ顔を向けた。');","KWA();","EEN('label6');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
