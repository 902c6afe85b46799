local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t6.jpg","chara/qk_04e_up.png","chara/qk_04_f8_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('……どうやらあなたは、無理ばかりなさる方\nのようだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことありません。平気ですよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(見抜かれてる……)');","KWA();","EEN('label5');"] ]]
function story_1100010014()
	setupResource(a)
	startScript(b)
end
story_1100010014()
