local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f20c_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('仰せのとおりです。そしてもう一つは、私の\nわがままにございます。');","KWA();","NAM('カルヴォルン');","MES('言わずともよい。顔に書いてある。');","KWA();","EEN('label8');"] ]]
function story_1100080011()
	setupResource(a)
	startScript(b)
end
story_1100080011()
