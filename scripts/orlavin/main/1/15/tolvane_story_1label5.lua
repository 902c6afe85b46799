local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f6_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('そうだったのか……。僕は、とんでもないも\nのを君に出してしまったんだね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('いえ、私のために用意してくれた気持ちは、\n本当に嬉しいです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、この量……何袋開けたんだろう)');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_1100010015()
	setupResource(a)
	startScript(b)
end
story_1100010015()
