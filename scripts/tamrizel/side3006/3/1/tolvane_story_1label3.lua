local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t4.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('日が沈む前に、あなたに見せたいものがあり\nます。');","KWA();","NAM('$OWNER');","NAR('その声は、いつもよりわずかに硬かった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('見せたいもの……？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(何だろう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(券の続き、なのかな)');","KWA();","NAM('タムリゼル');","MES('あの馬です。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('お馬さん？');","KWA();","EEN('label4');"] ]]
function story_3300600030001()
	setupResource(a)
	startScript(b)
end
story_3300600030001()
