local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g08_s037_t1.jpg","chara/qk_04bc_lg_l.png","chara/qk_04_f20c_lg_l.png","chara/qk_d_top_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('タムリゼル');","MES('かつて、ある主君に仕えておりました。');","KWA();","NAM('社長');","MES('主君？');","KWA();","EEN('label4');"] ]]
function story_1100050012()
	setupResource(a)
	startScript(b)
end
story_1100050012()
