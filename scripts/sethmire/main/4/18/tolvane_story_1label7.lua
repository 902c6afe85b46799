local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s047_t2.jpg","chara/qk_02ba_up.png","chara/qk_02_f10_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('$LASTNAME $FIRSTNAME');","MES('日が暮れてきました。一緒に帰りませんか？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('家に着いたら、温かいごはんを作りますね。');","KWA();","NAM('セスマイア');","MES('……ありがとな。でも、今はまだ帰れねえ。');","KWA();","NAM('セスマイア');","MES('こんな顔で帰ったら、カルヴォルンたちに何\nを言われるか。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(放っておけない。こうなったら……！)');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100040018()
	setupResource(a)
	startScript(b)
end
story_1100040018()
