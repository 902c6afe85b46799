local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_01ca_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_02ca_lg_l.png","chara/qk_02_f10_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('次の嵐って……おいおい、もう秋も終わりだ\nぜ。来るかどうかもわからねえだろ。');","KWA();","NAM('カルヴォルン');","MES('来る。天がこれほど急いておるのだ。そう遠\nくはあるまい。');","KWA();","EEN('label10');"] ]]
function story_1100070001()
	setupResource(a)
	startScript(b)
end
story_1100070001()
