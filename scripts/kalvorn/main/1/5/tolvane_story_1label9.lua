local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f4_lg_r.png","chara/qk_04e_lg_l.png","chara/qk_04_f8_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('カルヴォルン');","MES('何だと？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('四百年前の人が家にいる、なんて言っても、\n笑われるだけです。');","KWA();","NAM('タムリゼル');","MES('……なるほど。ゆうべの我らと同じ、という\nわけですね。');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんが、ばつが悪そうに目をそら\nした。');","KWA();","EEN('label10');"] ]]
function story_1100010005()
	setupResource(a)
	startScript(b)
end
story_1100010005()
