local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t4.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、僕は隅のほうで、静かにしている\nよ。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの手際を見るのは、楽しいからね。');","KWA();","NAM('オルラヴィン');","MES('それに、カルヴォルンだけ特別扱いは、ずる\nいじゃないか。');","KWA();","EEN('label6');"] ]]
function story_3300500020002()
	setupResource(a)
	startScript(b)
end
story_3300500020002()
