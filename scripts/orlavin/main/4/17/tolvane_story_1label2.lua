local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_up.png","chara/qk_04_f9c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('あの男は、いつも笑っております。城にいた\n頃から、ずっと。');","KWA();","NAM('タムリゼル');","MES('ですが、笑っているから何も抱えていないと\nは限りません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('抱えている……？');","KWA();","EEN('label3');"] ]]
function story_1100040017()
	setupResource(a)
	startScript(b)
end
story_1100040017()
