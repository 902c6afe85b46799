local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f8c_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('タムリゼルだって、さっき味見で三回もつま\nんでいたじゃないか。');","KWA();","NAM('タムリゼル');","MES('あれは、毒見です。');","KWA();","NAM('オルラヴィン');","MES('毒見を三回もするの？');","KWA();","EEN('label11');"] ]]
function story_1100040010()
	setupResource(a)
	startScript(b)
end
story_1100040010()
