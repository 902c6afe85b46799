local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f2_lg_r.png","chara/qk_03ca_lg_l.png","chara/qk_03_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('……大将がそこまで言うなら、俺は何も言わ\nねえよ。');","KWA();","NAM('オルラヴィン');","MES('異存なんてないよ。君の手なら、きっと家主\nさんを離さないだろうから。');","KWA();","EEN('label8');"] ]]
function story_1100060008()
	setupResource(a)
	startScript(b)
end
story_1100060008()
