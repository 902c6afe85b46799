local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s032_t4.jpg","chara/qk_01e_lg_r.png","chara/qk_01_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f1_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('オルラヴィン');","MES('ただいま。$LASTNAMEって書いてある表札を目\n印にしたら、迷わずに帰れたよ。');","KWA();","NAM('オルラヴィン');","MES('夜の町を駆けるのって、思っていた以上に気\n持ちがいいね。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは、頬を上気させて笑って\nいる。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('笑い事じゃありません！\u3000外ではパトカーが\n走り回ってるんですよ。');","KWA();","NAM('カルヴォルン');","MES('あの鉄の車か。しつこく追ってきたが、俺の\n手綱さばきの敵ではない。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('もう……。ちっとも、わかってないんですか\nら。');","KWA();","EEN('label6');"] ]]
function story_1100030003()
	setupResource(a)
	startScript(b)
end
story_1100030003()
