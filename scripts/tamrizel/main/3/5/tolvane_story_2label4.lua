local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_d_guard_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","NAM('警察官');","MES('馬ですって？\u3000あなた、見たんですか。');","KWA();","EEN('label5');"] ]]
function story_1100030005()
	setupResource(a)
	startScript(b)
end
story_1100030005()
