local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('しかも、$FIRSTNAMEの勤め先に身を置いていた\nとはな。奇縁と言うほかない。');","KWA();","NAM('セスマイア');","MES('縁ってやつだろ。蓮司が言い伝えを追っかけ\nてたおかげだよ。');","KWA();","EEN('label10');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
