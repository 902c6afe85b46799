local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s010_t1.jpg","chara/qk_03ca_up.png","chara/qk_03_f2_up.png"],"sounds":["sound/qk_03_1050_03.mp3"]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","PLA('1');","NAM('オルラヴィン');","MES('……さあ、帰ろうか。みんなが、お腹を空か\nせて待っている。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい。帰りましょう、私たちの家に。');","KWA();","NAM('オルラヴィン');","MES('帰ったら、この花を飾ろう。君の部屋と居間\nと、どちらがいいかな。');","KWA();","NAM('$OWNER');","NAR('つないだ手は、家に着くまで、一度も離れな\nかった。');","KWA();","NAM('$OWNER');","NAR('傾きはじめた日差しの中、腕の中の小さな花\n束が、嬉しそうに揺れていた。');","KWA();","STO('0');","FOU('0','0','0');","EEN('NULL');"] ]]
function story_3300400010003()
	setupResource(a)
	startScript(b)
end
story_3300400010003()
