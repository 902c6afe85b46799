local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/qk_direct151.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('文句より先に礼を言えよ、オルラヴィン。');","KWA();","NAM('セスマイア');","MES('背中ががら空きだったぜ。らしくもねえ。');","KWA();","NAM('オルラヴィン');","MES('……ありがとう。今夜ばかりは、君に借りが\nできたよ。');","KWA();","EEN('label10');"] ]]
function story_1100030022()
	setupResource(a)
	startScript(b)
end
story_1100030022()
