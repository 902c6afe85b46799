local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g10_s116_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、いい匂いだね。僕も手伝おうか？');","KWA();","NAM('$OWNER');","NAR('振り返った$FIRSTNAMEが笑う。その頬に手を伸\nばしたところで、夢はふっと途切れた。');","KWA();","FOU('0','0','0');","EEN('label6');"] ]]
function story_3300100010003()
	setupResource(a)
	startScript(b)
end
story_3300100010003()
