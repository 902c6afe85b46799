local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s172_t4.jpg","chara/qk_01ad_lg_r.png","chara/qk_01_f7a_lg_r.png","chara/qk_d_bushi_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SWA('1');","BLK('0','0','0');","NAM('$OWNER');","NAR('振り下ろされた一刀が、兵の刀を弾き飛ばし\nた。');","KWA();","NAM('足軽');","MES('ぐっ……！');","KWA();","EEN('label3');"] ]]
function story_1100080017()
	setupResource(a)
	startScript(b)
end
story_1100080017()
