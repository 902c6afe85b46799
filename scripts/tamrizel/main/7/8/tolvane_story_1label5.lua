local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04ea_lg_r.png","chara/qk_04_f20_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('ただし、家主は城跡には来させぬ。揺らぎに\n呑まれては取り返しがつかぬ。');","KWA();","NAM('タムリゼル');","MES('私も、同じことを申し上げるつもりでした。');","KWA();","NAM('カルヴォルン');","MES('ならばよい。見送りは、この家の門までだ。');","KWA();","EEN('label6');"] ]]
function story_1100070008()
	setupResource(a)
	startScript(b)
end
story_1100070008()
