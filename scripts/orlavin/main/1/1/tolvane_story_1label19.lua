local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f20_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('よいのですか、カルヴォルン。あの方の素性\nは、まだ何ひとつ知れておりません。');","KWA();","NAM('タムリゼル');","MES('オルラヴィンが丸め込まれでもしたら、どう\nなさるおつもりです。');","KWA();","NAM('カルヴォルン');","MES('あれが、女一人に丸め込まれるような男か。\n放っておけ。');","KWA();","EEN('label20');"] ]]
function story_1100010001()
	setupResource(a)
	startScript(b)
end
story_1100010001()
