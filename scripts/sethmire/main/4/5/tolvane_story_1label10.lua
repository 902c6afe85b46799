local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s002_t2.jpg","chara/qk_04ca_up.png","chara/qk_04_f4_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('オルラヴィンさんは撮影ですよね。タムリゼ\nルさんは、お出かけしないんですか？');","KWA();","NAM('$OWNER');","NAR('タムリゼルさんはすぐには答えず、窓の外へ\n目をやった。');","KWA();","NAM('$OWNER');","NAR('庭では、馬がのんびりと草をはんでいる。');","KWA();","NAM('タムリゼル');","MES('図書館は、昼からでも逃げません。それに、\n今朝はあなたに話がありました。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('改まって、どうしたんですか？');","KWA();","EEN('label11');"] ]]
function story_1100040005()
	setupResource(a)
	startScript(b)
end
story_1100040005()
