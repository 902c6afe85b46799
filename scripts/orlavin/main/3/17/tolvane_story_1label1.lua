local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_woman2_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('女性社員');","MES('$LASTNAMEさん、今夜みんなでごはんに行くん\nだけど、どう？\u3000駅前の新しいお店！');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('すみません、この原稿だけ仕上げてしまいた\nくて。終わったら連絡します。');","KWA();","NAM('女性社員');","MES('了解。じゃあ、先に行って待ってるね。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(締め切りの日だから、落ち着かない。仕事\nに集中しよう)');","KWA();","EEN('label2');"] ]]
function story_1100030017()
	setupResource(a)
	startScript(b)
end
story_1100030017()
