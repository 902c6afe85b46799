local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('眠って……。家主殿の寝所で、ですか。');","KWA();","NAM('オルラヴィン');","MES('だって、$FIRSTNAMEさんの寝顔があんまり穏や\nかだったから。');","KWA();","NAM('オルラヴィン');","MES('ほら、外では女の人を「さん」付けで呼ぶ。\n昨夜の蓮司の教えどおりだよ。');","KWA();","EEN('label9');"] ]]
function story_1100030008()
	setupResource(a)
	startScript(b)
end
story_1100030008()
