local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f4c_lg_r.png","chara/qk_01ca_lg_l.png","chara/qk_01_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('……それも、よいでしょう。');","KWA();","NAM('タムリゼル');","MES('あの夜、私は一度、死を選びました。');","KWA();","NAM('タムリゼル');","MES('ですが、今は違います。');","KWA();","EEN('label9');"] ]]
function story_1100060023()
	setupResource(a)
	startScript(b)
end
story_1100060023()
