local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g48_s010_t3.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","FIN('0','0','0');","NAM('$LASTNAME $FIRSTNAME');","MES('(どっちへ行ったんだろう。サイレンが聞こ\nえたのは、駅のほうだった)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(せめて、カルヴォルンさんたちが戻ったっ\nて伝えなきゃ)');","KWA();","NAM('$OWNER');","NAR('街灯の下を、息を切らして走る。角を曲がっ\nても、見慣れた背中はどこにもない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(タムリゼルさん、どこにいるの……？)');","KWA();","NAM('$OWNER');","NAR('突然、前から懐中電灯の光がまっすぐに私を\n照らした。');","KWA();","EEN('label9');"] ]]
function story_1100030004()
	setupResource(a)
	startScript(b)
end
story_1100030004()
