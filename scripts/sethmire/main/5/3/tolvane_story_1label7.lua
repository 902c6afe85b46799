local a = [[{"nodes":{"1":{"2":{}},"3":{"5":{}},"4":{"6":{}}},"images":["adv/g43_s005_t1.jpg","chara/qk_d_zembrot_up.png"],"sounds":[]}]]
local b = [[ ["SWA('0');","SET('1','1');","MOV('3','0','0');","SET('3','2');","SWA('1');","NAM('ゼンブロート');","MES('当分は雑用をお願いすると、言ったはずよ。\n記事のことは、まだ考えていないわ。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(やっぱり、まだ許してもらえないんだ)');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('(でも、編集長がここにいてくれるだけで、\n今はいい)');","KWA();","NAM('ゼンブロート');","MES('それから、午後の会議の資料を二十部。急い\nでちょうだい。');","KWA();","NAM('$LASTNAME $FIRSTNAME');","MES('はい、すぐに！');","KWA();","EEN('label8');"] ]]
function story_1100050003()
	setupResource(a)
	startScript(b)
end
story_1100050003()
