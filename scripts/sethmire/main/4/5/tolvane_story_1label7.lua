local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('何をぼんやりしているのです。箸が止まって\nいますよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('あ、すみません。皆さん、このところ朝が早\nいんですね。');","KWA();","EEN('label8');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
