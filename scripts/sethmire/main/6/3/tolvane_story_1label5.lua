local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s005_t3.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f1_lg_l.png","chara/qk_d_man8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('兄貴分');","MES('へえ。威勢のいいこった。');","KWA();","NAM('セスマイア');","MES('お前らに褒められても、嬉しくねえな。');","KWA();","EEN('label6');"] ]]
function story_1100060003()
	setupResource(a)
	startScript(b)
end
story_1100060003()
