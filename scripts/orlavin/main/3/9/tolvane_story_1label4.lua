local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_02ca_lg_r.png","chara/qk_02_f8_lg_r.png","chara/qk_04cc_lg_l.png","chara/qk_04_f20c_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('叱られてやんの。大将の話は長えからな。');","KWA();","NAM('タムリゼル');","MES('セスマイア、口を慎みなさい。');","KWA();","NAM('$OWNER');","NAR('二人のやり取りに、カルヴォルンさんは小さ\nく咳払いをした。');","KWA();","EEN('label5');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
