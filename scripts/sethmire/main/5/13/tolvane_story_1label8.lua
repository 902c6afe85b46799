local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_02ba_lg_l.png","chara/qk_02_f4_lg_l.png","chara/qk_03ba_lg_r.png","chara/qk_03_f1_lg_r.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('オルラヴィンか。宴の主役が、抜けてきてい\nいのかよ。');","KWA();","NAM('オルラヴィン');","MES('主役はカルヴォルンさ。僕は、ただのお飾り\nだよ。');","KWA();","NAM('オルラヴィン');","MES('それより、タムリゼルのことだ。今夜、姿を\n見せていない。');","KWA();","EEN('label9');"] ]]
function story_1100050013()
	setupResource(a)
	startScript(b)
end
story_1100050013()
