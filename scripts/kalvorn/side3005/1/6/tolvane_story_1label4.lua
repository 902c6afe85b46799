local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_01e_up.png","chara/qk_01_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('俺から逃げ切れると思うておるのか。');","KWA();","NAM('$OWNER');","NAR('一歩、また一歩と、カルヴォルンさんが間合\nいを詰めてくる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(この人、本気だ……！)');","KWA();","EEN('label5');"] ]]
function story_3300500010006()
	setupResource(a)
	startScript(b)
end
story_3300500010006()
