local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f6_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f9c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('タムリゼル');","MES('朝から元気なのは、よいことです。少々、元\n気すぎますが。');","KWA();","NAM('カルヴォルン');","MES('タムリゼル、貴様まで甘やかすな。');","KWA();","EEN('label11');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
