local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_02e_up.png","chara/qk_02_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","FIN('0','0','0');","NAM('セスマイア');","MES('悪い。やっぱり、明日の朝まで見せねえこと\nにした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ええっ、そんな。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃんには、いちばんいい形で見て\nほしいんだよ。');","KWA();","EEN('label10');"] ]]
function story_3300500010009()
	setupResource(a)
	startScript(b)
end
story_3300500010009()
