local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_03ea_lg_l.png","chara/qk_03_f6_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f20_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('首筋が……すうすうします。');","KWA();","NAM('オルラヴィン');","MES('おや、タムリゼル。顔色が悪いよ。');","KWA();","NAM('オルラヴィン');","MES('さっきから、切った髪を見つめたまま固まっ\nているじゃないか。');","KWA();","NAM('タムリゼル');","MES('……放っておいてください。慣れるまで、少\nしかかるだけです。');","KWA();","EEN('label14');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
