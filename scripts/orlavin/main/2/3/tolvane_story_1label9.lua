local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g02_s018_t1.jpg","chara/qk_03e_up.png","chara/qk_03_f5_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SET('5','3');","SWA('1');","NAM('オルラヴィン');","MES('だからだよ。重い荷物を持つのは、供の者の\n役目だろう？');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('……もう。じゃあレジまでお願いします。そ\nのあとは外で待っててくださいね。');","KWA();","NAM('オルラヴィン');","MES('わかった。会計が済むまで、店の前で待って\nいるよ。');","KWA();","EEN('label10');"] ]]
function story_1100020003()
	setupResource(a)
	startScript(b)
end
story_1100020003()
