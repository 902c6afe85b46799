local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f4_lg_r.png","chara/qk_05ba_lg_l.png","chara/qk_05_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('馬で町を駆ける者がいると、誰かが通報した\nのかもしれません。');","KWA();","NAM('榊');","MES('もし捕まれば、素性を問われます。答えられ\nることは、何ひとつありません。');","KWA();","EEN('label9');"] ]]
function story_1100030001()
	setupResource(a)
	startScript(b)
end
story_1100030001()
