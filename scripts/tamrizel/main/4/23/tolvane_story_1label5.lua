local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f5_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('俺たちじゃだめなんだ。あの顔を見りゃわか\nるだろ。');","KWA();","NAM('オルラヴィン');","MES('行っておいでよ、タムリゼル。君にしかでき\nないことだ。');","KWA();","NAM('セスマイア');","MES('家主さんの部屋に入るなって決まりは、今夜\nだけ目をつぶってやるからよ。');","KWA();","EEN('label6');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
