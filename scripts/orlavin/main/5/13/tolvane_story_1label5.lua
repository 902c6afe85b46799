local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s070_t1.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('やはり、あの嵐の夜を境に、この世の歴史は\n分かれていたようです。');","KWA();","EEN('label6');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
