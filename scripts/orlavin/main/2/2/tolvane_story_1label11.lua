local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g03_s003_t1.jpg","chara/qk_03e_sup.png","chara/qk_03_f6_sup.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('困らせたいわけじゃないんだけど……嫌だっ\nたかな。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('い、嫌とかじゃなくて……こういうの、慣れ\nてないんです。');","KWA();","NAM('オルラヴィン');","MES('そう。なら、少しずつ慣れていけばいいよ。');","KWA();","NAM('オルラヴィン');","MES('焦らなくていい。僕は気長に待つから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そういう意味じゃありません！\u3000もう……。');","KWA();","CSK('2');","EEN('NULL');"] ]]
function story_1100020002()
	setupResource(a)
	startScript(b)
end
story_1100020002()
