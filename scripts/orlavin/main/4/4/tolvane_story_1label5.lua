local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('心配してくださって、本当にありがとうござ\nいます。');","KWA();","NAM('タムリゼル');","MES('……心配など。家主殿がおらねば、この家が\n回らぬだけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(もう、素直じゃないんだから)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100040004()
	setupResource(a)
	startScript(b)
end
story_1100040004()
