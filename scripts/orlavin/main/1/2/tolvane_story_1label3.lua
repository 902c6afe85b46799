local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('見ず知らずの僕たちを、嵐の夜に迎え入れて\nくれた。君は本当に優しい人だね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('追い返すわけにもいかなかっただけです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(あのまま外にいたら、みんな風邪をひいて\nただろうし……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ですから、そんなに気にしないでください。');","KWA();","EEN('label4');"] ]]
function story_1100010002()
	setupResource(a)
	startScript(b)
end
story_1100010002()
