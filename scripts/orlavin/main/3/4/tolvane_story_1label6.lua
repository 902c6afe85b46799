local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f2_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f5_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('オルラヴィン、お前がいちばん楽しそうなの\nが腹立つんだよ。');","KWA();","NAM('セスマイア');","MES('くそっ、見てろよ。今夜中に全部覚えて、そ\nの名を返上してやる。');","KWA();","EEN('label7');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
