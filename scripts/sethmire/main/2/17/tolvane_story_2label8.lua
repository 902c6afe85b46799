local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g01_s082_t4.jpg","chara/qk_05ba_lg_l.png","chara/qk_05_f2_lg_l.png","chara/qk_02c_lg_r.png","chara/qk_02_f8_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('榊');","MES('……相変わらず目ざといね。君の前じゃ、隠\nしごとはできないな。');","KWA();","EEN('label9');"] ]]
function story_1100020017()
	setupResource(a)
	startScript(b)
end
story_1100020017()
