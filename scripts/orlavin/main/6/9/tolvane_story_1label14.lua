local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f9c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('それでも、言い方ってもんがあるだろ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんがどんな気持ちでいるか、わ\nかってんのかよ。');","KWA();","EEN('label15');"] ]]
function story_1100060009()
	setupResource(a)
	startScript(b)
end
story_1100060009()
