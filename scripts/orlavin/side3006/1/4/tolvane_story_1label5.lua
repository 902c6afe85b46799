local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t2.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、お疲れさま。よく頑張ったね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ありがとうございます。');","KWA();","NAM('$OWNER');","NAR('オルラヴィンさんは嬉しそうに目を細めて、\n窓の外を指さした。');","KWA();","NAM('オルラヴィン');","MES('$FIRSTNAMEの仕事も片づいたし、約束どおり出\nかけよう。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。すぐに支度します。');","KWA();","EEN('label6');"] ]]
function story_3300600010004()
	setupResource(a)
	startScript(b)
end
story_3300600010004()
