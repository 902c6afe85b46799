local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s121_t1.jpg","chara/qk_03ea_lg_r.png","chara/qk_03_f8_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('殿なら、きっとできるよ。');","KWA();","NAM('カルヴォルン');","MES('ふん。できるかどうかではない。やるのだ。');","KWA();","NAM('カルヴォルン');","MES('四百年の後の書物に、良き国と記されるよう\nにな。');","KWA();","EEN('label6');"] ]]
function story_1100080022()
	setupResource(a)
	startScript(b)
end
story_1100080022()
