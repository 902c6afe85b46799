local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03e_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_02e_lg_l.png","chara/qk_02_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('そうだぜ。帰り道がわからねえのは、俺たち\n四人とも同じだろ。');","KWA();","NAM('オルラヴィン');","MES('探すなら、皆で探せばいい。ね？');","KWA();","EEN('label5');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
