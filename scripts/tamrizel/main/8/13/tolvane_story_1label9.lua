local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('殿ではない。気の早いやつめ。');","KWA();","NAM('タムリゼル');","MES('……失礼を。');","KWA();","EEN('NULL');"] ]]
function story_1100080013()
	setupResource(a)
	startScript(b)
end
story_1100080013()
