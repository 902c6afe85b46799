local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s174_t5.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f1a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f4a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('それと、もうひとつ、お伝えせねばならぬこ\nとが。');","KWA();","NAM('タムリゼル');","MES('揺らぎは、まだ完全には止んでおりません。');","KWA();","NAM('カルヴォルン');","MES('……何。');","KWA();","NAM('タムリゼル');","MES('波は小さくなりましたが、いつかまた重なる\n日が来るやもしれません。');","KWA();","EEN('label17');"] ]]
function story_1100070014()
	setupResource(a)
	startScript(b)
end
story_1100070014()
