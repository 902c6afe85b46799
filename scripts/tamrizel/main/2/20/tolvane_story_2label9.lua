local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f6_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f7_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('こいつ、日が暮れてからずっと、玄関と時計\nの間を行ったり来たりでさ。');","KWA();","NAM('タムリゼル');","MES('セスマイア、余計な口は慎みなさい。');","KWA();","EEN('label10');"] ]]
function story_1100020020()
	setupResource(a)
	startScript(b)
end
story_1100020020()
