local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04e_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('私は結構です。今ある服で事足ります。');","KWA();","NAM('タムリゼル');","MES('それよりも、その板を少しお貸し願えません\nか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、服より携帯電話のほうだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、何に使うつもりなんだろう)');","KWA();","EEN('label3');"] ]]
function story_1100030015()
	setupResource(a)
	startScript(b)
end
story_1100030015()
