local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f6_lg_r.png","chara/qk_01e_lg_l.png","chara/qk_01_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('浮かれるな。俺は覚悟をせよと言ったのだ。\n遊べとは言っておらん。');","KWA();","NAM('カルヴォルン');","MES('それに、杯を振り回すな。家主の敷物が汚れ\nる。');","KWA();","EEN('NULL');"] ]]
function story_1100030002()
	setupResource(a)
	startScript(b)
end
story_1100030002()
