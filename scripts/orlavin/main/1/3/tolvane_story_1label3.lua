local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('僕は信じるよ。君が嘘をつくような人には見\nえないからね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('本当に、信じてくれるんですか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(ゆうべは誰一人、本気にしてくれなかった\nのに)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(こんなにあっさり信じてもらえると、逆に\n不安になる……)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも……ちょっとだけ、嬉しいかも)');","KWA();","EEN('label4');"] ]]
function story_1100010003()
	setupResource(a)
	startScript(b)
end
story_1100010003()
