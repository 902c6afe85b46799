local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_up.png","chara/qk_02_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、おかわりもあるぞ！');","KWA();","NAM('セスマイア');","MES('遠慮すんなよ。君は働きすぎなんだから。');","KWA();","NAM('$OWNER');","NAR('にぎやかな夕食の途中、つけっぱなしのテレ\nビから明るい声が流れてきた。');","KWA();","EEN('label9');"] ]]
function story_3300600010001()
	setupResource(a)
	startScript(b)
end
story_3300600010001()
