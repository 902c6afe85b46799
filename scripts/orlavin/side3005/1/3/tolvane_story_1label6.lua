local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t3.jpg","chara/qk_03e_up.png","chara/qk_03_f2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('わかった。僕でよければ、喜んで手伝うよ。');","KWA();","NAM('オルラヴィン');","MES('明日の夜から、一緒に台所に立とう。君の想\nいが、ちゃんと届くようにね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よかった。……でも、胸の奥がちくりと痛\nい)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(本当はあなたのためのチョコです、なんて\n言えない)');","KWA();","EEN('NULL');"] ]]
function story_3300500010003()
	setupResource(a)
	startScript(b)
end
story_3300500010003()
