local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_lg_l.png","chara/qk_03_f1_lg_l.png","chara/qk_01ea_lg_r.png","chara/qk_01_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('本当は、少しうらやましかったんだろう？');","KWA();","NAM('オルラヴィン');","MES('僕は、うらやましかったよ。あんなふうに、\n帰りたい場所を選べることが。');","KWA();","EEN('label7');"] ]]
function story_1100080007()
	setupResource(a)
	startScript(b)
end
story_1100080007()
