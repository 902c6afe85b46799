local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s003_t4.jpg","chara/qk_02e_lg_r.png","chara/qk_02_f1_lg_r.png","chara/qk_03e_lg_l.png","chara/qk_03_f2_lg_l.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","MOV('4','0','0');","SET('4','4');","SET('6','5');","SWA('1');","NAM('セスマイア');","MES('失敗？\u3000$FIRSTNAMEが？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。書いた原稿を、書き直すように言われ\nてしまって。');","KWA();","NAM('オルラヴィン');","MES('しっ。二人とも、こっちを見てるよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('え……。');","KWA();","EEN('NULL');"] ]]
function story_1100030009()
	setupResource(a)
	startScript(b)
end
story_1100030009()
