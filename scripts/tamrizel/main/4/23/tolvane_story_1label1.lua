local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t7.jpg"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","SWA('1');","NAM('セスマイア');","MES('おーい、起きてるか？\u3000俺だ。セスマイアだ\nよ。');","KWA();","NAM('セスマイア');","MES('$FIRSTNAMEちゃん、晩飯まだだろ？\u3000握り飯、\n持ってきたぞ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……ありがとうございます。でも、今は食べ\nたくないんです。');","KWA();","NAM('セスマイア');","MES('なあ、$FIRSTNAMEちゃん。何があったか知らね\nえけど、一人で抱えんなよ。');","KWA();","NAM('$OWNER');","NAR('戸の向こうで、セスマイアさんが困ったよう\nに頭をかく気配がした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('ごめんなさい。しばらく、一人にさせてくだ\nさい。');","KWA();","NAM('セスマイア');","MES('……わかった。握り飯、ここに置いとくから\nな。');","KWA();","FOU('0','0','0');","EEN('label2');"] ]]
function story_1100040023()
	setupResource(a)
	startScript(b)
end
story_1100040023()
