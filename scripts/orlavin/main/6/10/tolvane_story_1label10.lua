local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('お前、本気なのかよ。');","KWA();","NAM('タムリゼル');","MES('セスマイア。');","KWA();","NAM('セスマイア');","MES('わかってるよ。けどよ……。');","KWA();","NAM('セスマイア');","MES('家主さんの前で、そんな格好を見せんなよ。');","KWA();","EEN('label11');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
