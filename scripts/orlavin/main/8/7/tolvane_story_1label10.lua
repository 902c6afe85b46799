local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g54_s008_t4.jpg","chara/qk_03aa_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_01aa_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('……顔を見たら、連れていきたくなってしま\nうから。');","KWA();","NAM('カルヴォルン');","MES('……それが本音か。');","KWA();","NAM('カルヴォルン');","MES('連れていきたいと、なぜ家主に言わんのだ。');","KWA();","NAM('カルヴォルン');","MES('貴様は、また名のために己を殺すつもりか。');","KWA();","EEN('label11');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
