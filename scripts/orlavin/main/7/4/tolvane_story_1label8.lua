local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t1.jpg","chara/qk_01bb_up.png","chara/qk_01_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('カルヴォルン');","MES('タムリゼルから聞いたであろう。今宵、我ら\nもあやつと共に帰る。');","KWA();","NAM('カルヴォルン');","MES('あやつの行く先が、我らの行く先だ。それだ\nけのことよ。');","KWA();","NAM('カルヴォルン');","MES('……世話になったな、家主。礼は、発つ前に\n改めて言う。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(カルヴォルンさんまで、そんなに穏やかな\n顔をするなんて)');","KWA();","FOU('0','0','0');","EEN('label9');"] ]]
function story_1100070004()
	setupResource(a)
	startScript(b)
end
story_1100070004()
