local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_02ca_lg_l.png","chara/qk_02_f8_lg_l.png","chara/qk_03aa_lg_r.png","chara/qk_03_f4_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('これ以上顔を見てたら、行けなくなる。だか\nら、背中を向けた。');","KWA();","NAM('オルラヴィン');","MES('それで、$FIRSTNAMEを一人で嵐の中に置いてき\nたのかい？');","KWA();","EEN('label15');"] ]]
function story_1100070002()
	setupResource(a)
	startScript(b)
end
story_1100070002()
