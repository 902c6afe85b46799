local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s004_t1.jpg","chara/qk_01ba_lg_l.png","chara/qk_01_f4_lg_l.png","chara/qk_04ea_lg_r.png","chara/qk_04_f6_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('ですが、いずれ書くのです。書物がそう語っ\nております。');","KWA();","EEN('label6');"] ]]
function story_1100050017()
	setupResource(a)
	startScript(b)
end
story_1100050017()
