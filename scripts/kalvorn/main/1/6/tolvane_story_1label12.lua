local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04e_lg_r.png","chara/qk_04_f4_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('書物はともかく、セスマイアに検分が務まり\nますか。途中で寝てしまいそうですが。');","KWA();","NAM('セスマイア');","MES('なんだと。お前こそ、訪ねてきた客にまで斬\nりかかるんじゃねえぞ。');","KWA();","EEN('label13');"] ]]
function story_1100010006()
	setupResource(a)
	startScript(b)
end
story_1100010006()
