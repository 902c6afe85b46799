local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t4.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('で、どうすんだよ、大将。言葉が通じねえん\nじゃ、商いにもならねえ。');","KWA();","NAM('カルヴォルン');","MES('慌てるな、ひよっこ。');","KWA();","NAM('カルヴォルン');","MES('言葉が通じぬのは、商いの相手だけではない\nぞ。');","KWA();","NAM('カルヴォルン');","MES('この世そのものが、変わってしまったのだ。');","KWA();","EEN('label3');"] ]]
function story_1100050010()
	setupResource(a)
	startScript(b)
end
story_1100050010()
