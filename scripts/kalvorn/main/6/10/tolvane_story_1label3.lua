local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g22_s006_t2.jpg","chara/qk_05ba_lg_r.png","chara/qk_05_f1_lg_r.png","chara/qk_d_zembrot_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','4');","SWA('1');","NAM('ゼンブロート');","MES('宴では、結局ほとんど話せなかったわね。');","KWA();","NAM('榊');","MES('あの夜は、急にお開きになりましたから。');","KWA();","EEN('label4');"] ]]
function story_1100060010()
	setupResource(a)
	startScript(b)
end
story_1100060010()
