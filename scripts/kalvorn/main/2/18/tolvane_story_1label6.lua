local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('セスマイア');","MES('じゃあ俺は、カルヴォルンの後ろだな。何か\nあったら、すぐ飛び出せるように。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEは安心して、俺たちの後ろにいりゃ\nいい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('何もありませんってば！');","KWA();","EEN('label7');"] ]]
function story_1100020018()
	setupResource(a)
	startScript(b)
end
story_1100020018()
