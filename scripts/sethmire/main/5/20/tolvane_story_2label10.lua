local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g30_s003_t1.jpg","chara/qk_03ba_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('誰かが君の字をまねて、君に罪を着せた。そ\nう考えるほうが、筋が通るよ。');","KWA();","EEN('label11');"] ]]
function story_1100050020()
	setupResource(a)
	startScript(b)
end
story_1100050020()
