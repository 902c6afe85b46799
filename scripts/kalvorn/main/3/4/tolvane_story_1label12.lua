local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f10_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('好きにせよ。ただし、こやつを脅かす真似は\n許さぬ。');","KWA();","NAM('タムリゼル');","MES('脅かすつもりなどありません。見守るだけで\nす。');","KWA();","NAM('タムリゼル');","MES('……あなたがそのように言うのは、少し意外\nですが。');","KWA();","EEN('label13');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
