local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t1.jpg","chara/qk_04cc_up.png","chara/qk_04_f20c_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('かつての城でも、ああして三人で何やら相談\nしている時は、ろくなことがなかった。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、仲間はずれにされたみた\nいで、寂しいのかな)');","KWA();","NAM('タムリゼル');","MES('……何を笑っておられるのです。');","KWA();","EEN('label11');"] ]]
function story_1100040007()
	setupResource(a)
	startScript(b)
end
story_1100040007()
