local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、お疲れさま。遅くまで帰らないか\nら、心配していたんだ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、仕事が長引いてしまって。');","KWA();","NAM('オルラヴィン');","MES('カルヴォルンも、君を案じて門の前で待って\nいたんだよ。');","KWA();","EEN('label11');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
