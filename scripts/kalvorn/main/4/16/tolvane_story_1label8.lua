local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('そろそろ時間だ。行こうか。');","KWA();","NAM('榊');","MES('タムリゼル殿、揺らぎの件は、今夜改めてお\n話を伺います。');","KWA();","NAM('タムリゼル');","MES('……ええ。家主殿を、どうか頼みます、榊。');","KWA();","EEN('label9');"] ]]
function story_1100040016()
	setupResource(a)
	startScript(b)
end
story_1100040016()
