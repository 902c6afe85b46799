local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_man_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('男性社員');","MES('編集長なら、ついさっき帰ったよ。');","KWA();","NAM('男性社員');","MES('珍しいよな。いつも最後まで残る人なのに。');","KWA();","NAM('男性社員');","MES('なんだか急いでたぞ。コートも着ないで飛び\n出していったから。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('そうですか……。ありがとうございます。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(よっぽど大事な用があったのかな)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(原稿は、明日の朝一番に渡そう)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(榊さんを待たせちゃいけない。急ごう)');","KWA();","FOU('0','0','0');","EEN('NULL');"] ]]
function story_1100020011()
	setupResource(a)
	startScript(b)
end
story_1100020011()
