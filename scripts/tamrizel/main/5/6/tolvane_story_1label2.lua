local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('$OWNER');","NAR('私は、胸の前で握った手に、ぎゅっと力を込\nめた。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私は、雑誌を作りたくて、この会社に入りま\nした。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('営業部にいた時も、いつか編集部で働く日の\nことばかり考えていました。');","KWA();","NAM('ゼンブロート');","MES('異動は、もう決まったことよ。今さら、何を\n言っても変わらないわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('わかっています。でも、まだコラムを一本書\nいただけで、ここを出たくないんです。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('コピーでも、資料整理でも、索引作りでも構\nいません。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('私にできることを、この編集部でさせてくだ\nさい。');","KWA();","EEN('label3');"] ]]
function story_1100050006()
	setupResource(a)
	startScript(b)
end
story_1100050006()
