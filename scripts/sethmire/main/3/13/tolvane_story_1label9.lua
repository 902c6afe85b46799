local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t2.jpg","chara/qk_01ca_up.png","chara/qk_01_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('セスマイアが庭の木に登ったきり、降りてこ\nん。夕餉も要らんと言っておる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('庭の木に……？');","KWA();","NAM('$OWNER');","NAR('カルヴォルンさんはあきれたように、扇で庭\nのほうを指した。');","KWA();","FOU('0','0','0');","EEN('label10');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
