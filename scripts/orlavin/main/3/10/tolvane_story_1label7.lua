local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g06_s050_t1.jpg","chara/qk_03ca_lg_r.png","chara/qk_03_f1_lg_r.png","chara/qk_01ca_lg_l.png","chara/qk_01_f6_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ごめん、カルヴォルン。その役目は、断らせ\nてもらうよ。');","KWA();","NAM('カルヴォルン');","MES('……何だと？');","KWA();","NAM('オルラヴィン');","MES('庭の世話は続けるよ。でも、僕にはやってみ\nたいことがあってね。');","KWA();","EEN('label8');"] ]]
function story_1100030010()
	setupResource(a)
	startScript(b)
end
story_1100030010()
