local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g71_s005_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f1_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('$FIRSTNAME、今日はお仕事の日だろう？\u3000遅れ\nてしまうよ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……わかってます……起きます……。');","KWA();","NAM('オルラヴィン');","MES('そう言って、少しも動いていないけどね。');","KWA();","NAM('$OWNER');","NAR('布団をそっと揺すってみる。返事の代わりに\n小さな寝息が聞こえてきた。');","KWA();","NAM('オルラヴィン');","MES('卵焼き、焼きたてなんだけどな。甘いのと、\nしょっぱいの、どっちがいい？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……あまいの……。');","KWA();","NAM('$OWNER');","NAR('寝ぼけたままでも、ちゃんと答えるのが\n$FIRSTNAMEらしい。');","KWA();","EEN('label10');"] ]]
function story_3300200010003()
	setupResource(a)
	startScript(b)
end
story_3300200010003()
