local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g49_s003_t1.jpg","chara/qk_04c_up.png","chara/qk_04_f20_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('タムリゼル');","MES('見事な重箱です。城の宴にも、引けを取りま\nせん。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('タムリゼルさんが、たくさん手伝ってくれた\nおかげです。');","KWA();","NAM('タムリゼル');","MES('いいえ。私は、あなたの言うとおりに手を動\nかしただけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そんなことないです。皮むきだって、すごく\n丁寧でした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(指、痛くなかったかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('指のけが、大丈夫ですか？');","KWA();","EEN('label7');"] ]]
function story_3300700010009()
	setupResource(a)
	startScript(b)
end
story_3300700010009()
