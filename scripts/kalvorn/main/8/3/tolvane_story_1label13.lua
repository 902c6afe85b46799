local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g12_s003_t3.jpg","chara/qk_02ac_lg_r.png","chara/qk_02_f5a_lg_r.png","chara/qk_04ac_lg_l.png","chara/qk_04_f20a_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('タムリゼル、お前がついてて、これかよ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEまで、こんなとこに連れてきちまう\nとはな。');","KWA();","NAM('タムリゼル');","MES('……運転したのは、オルラヴィンです。');","KWA();","EEN('label14');"] ]]
function story_1100080003()
	setupResource(a)
	startScript(b)
end
story_1100080003()
