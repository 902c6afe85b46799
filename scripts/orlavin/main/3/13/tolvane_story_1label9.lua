local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('城の庭でも、よくこうして土をいじっていた\nよ。');","KWA();","NAM('$OWNER');","NAR('そう言うと、懐かしそうに目を細めた。');","KWA();","NAM('オルラヴィン');","MES('何かを育てていると、心が落ち着くんだよ。');","KWA();","NAM('オルラヴィン');","MES('芽が出るまで、毎朝のぞきに来ずにはいられ\nなくてね。');","KWA();","EEN('NULL');"] ]]
function story_1100030013()
	setupResource(a)
	startScript(b)
end
story_1100030013()
