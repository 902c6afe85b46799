local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g55_s005_t2.jpg","chara/qk_01bb_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_04ba_lg_l.png","chara/qk_04_f1c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('家主殿を、どうかお守りください。');","KWA();","NAM('タムリゼル');","MES('揺らぎがいちばん強くなるのは、この方のそ\nばです。');","KWA();","NAM('タムリゼル');","MES('今宵ばかりは、ひと時たりとも離れてはなり\nません。');","KWA();","EEN('label11');"] ]]
function story_1100050027()
	setupResource(a)
	startScript(b)
end
story_1100050027()
