local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s004_t3.jpg","chara/qk_04cc_lg_r.png","chara/qk_04_f9c_lg_r.png","chara/qk_01ea_lg_l.png","chara/qk_01_f4_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('これが、あの記録の示す私の姿です。');","KWA();","NAM('カルヴォルン');","MES('戯言を。貴様に俺が斬れるものか。');","KWA();","NAM('タムリゼル');","MES('今は斬れませぬ。されど、いつか斬る日が来\nると、記録はそう告げております。');","KWA();","EEN('label10');"] ]]
function story_1100080010()
	setupResource(a)
	startScript(b)
end
story_1100080010()
