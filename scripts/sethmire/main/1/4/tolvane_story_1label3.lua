local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s073_t1.jpg","chara/qk_02e_lg_l.png","chara/qk_02_f8_lg_l.png","chara/qk_d_man2_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('セスマイア');","MES('それより、この鉄の箱はすごいな。馬より速\nく走るんじゃないか？');","KWA();","NAM('セスマイア');","MES('でも、ぶつかったところがへこんじまった。\n悪いことしたな。');","KWA();","EEN('label4');"] ]]
function story_1100010004()
	setupResource(a)
	startScript(b)
end
story_1100010004()
