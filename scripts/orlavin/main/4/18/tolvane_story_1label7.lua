local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t5.jpg","chara/qk_03ca_up.png","chara/qk_03_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('嘘だね。$FIRSTNAMEさんは嘘をつくとき、少し\nだけ目をそらすんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そ、そんなこと……。');","KWA();","NAM('オルラヴィン');","MES('最近、ずっと無理をして笑っていたよね。気\nづいていたよ。');","KWA();","EEN('label8');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
