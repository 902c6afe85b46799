local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s009_t1.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('$OWNER');","NAR('花びらの舞う並木道を、並んで歩く。それだ\nけで胸がいっぱいになる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(来年も、再来年も、こうして歩けたらいい\nのに)');","KWA();","NAM('$OWNER');","NAR('そう願ったとたん、今朝の夢が、胸によみが\nえった。誰もいない、あの屋根裏の部屋。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(いつか、カルヴォルンさんが元の時代へ帰\nる日が来るのかな……)');","KWA();","EEN('label3');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
